#pragma once

// The framework a fighter module is written against, in one include: the fighter and its
// action tables, the common ids, the floor, the shared steps of actions, skills and spells,
// the object program steps and the CPU machinery. The module's object pool
// (battle/manager/character_object_manager.h) is included only where it is made.
#include "battle/character/actions/common_action_ids.h"
#include "battle/character/character_ex.h"
#include "battle/character/charge_particles.h"
#include "battle/character/common_script_events.h"
#include "battle/character/guard_spark.h"
#include "battle/character/module_action_table.h"
#include "battle/character/module_round_reset.h"
#include "battle/character/script_event_services.h"
#include "battle/character/story_armour.h"
#include "battle/character/story_hop.h"
#include "battle/character/story_phase.h"
#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/cpu_frame.h"
#include "battle/fighter_kit/cpu_plan_table.h"
#include "battle/fighter_kit/cpu_plans.h"
#include "battle/fighter_kit/cpu_reactions.h"
#include "battle/fighter_kit/input_step.h"
#include "battle/fighter_kit/skill_frame.h"
#include "battle/fighter_kit/spell_frame.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/character_object_ex.h"
#include "battle/object/common_object_ids.h"
#include "battle/object/frame_point_position.h"
#include "battle/pattern/character_frame_data.h"
#include "battle/stage_services.h"
