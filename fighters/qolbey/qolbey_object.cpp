#include "fighters/qolbey/qolbey_object.h"

#include "fighters/common/module_object_entry.h"
#include "fighters/qolbey/qolbey.h"

void QolbeyObject::EnterAction() {
    ClearModuleObjectEntry(*this);
    if (!qolbey::ObjectActions().Enter(*this, action)) EnterCommonAction();
}

void QolbeyObject::UpdateAction() {
    if (!qolbey::ObjectActions().Update(*this, action)) UpdateCommonAction();
}

namespace qolbey {

const QolbeyObject::ActionTable& ObjectActions() {
    static const QolbeyObject::ActionTable table{StateObjects(), FlareObjects()};
    return table;
}

}  // namespace qolbey
