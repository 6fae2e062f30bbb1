# Finds mutable state outside the battle world (BattleGlobals) in battle/ and fighters/: a
# variable at file scope, a static data member or a function-local static that is not
# const. Run by scripts/check_layers.sh, which passes the program-wide objects it allows as
# `allowedList` ("FILE NAME" pairs separated by ";").
BEGIN {
    n = split(allowedList, entries, ";")
    for (i = 1; i <= n; ++i) {
        entry = entries[i]
        gsub(/^[ \t\n]+|[ \t\n]+$/, "", entry)
        gsub(/[ \t\n]+/, " ", entry)
        if (entry != "") allowed[entry] = 1
    }
    stateFailures = 0
}
function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); gsub(/[ \t]+/, " ", s); return s }
function declName(t,    head, n, parts) {
    head = t
    sub(/[=\{].*$/, "", head)
    sub(/\[[^\]]*\][ ]*$/, "", head)
    head = trim(head)
    n = split(head, parts, /[^A-Za-z0-9_]+/)
    while (n > 0 && parts[n] == "") --n
    return n > 0 ? parts[n] : ""
}
function report(kind, t,    name) {
    name = declName(t)
    if ((FILENAME " " name) in allowed) return
    print FILENAME ":" FNR ": " kind " \"" name "\" (" substr(t, 1, 80) "): battle state belongs to BattleGlobals"
    ++stateFailures
}
function check(t,    head, i, outside) {
    t = trim(t)
    if (t == "") return
    outside = 1
    for (i = 1; i <= depth; ++i) if (kinds[i] != "ns") outside = 0
    head = t; sub(/=.*$/, "", head)
    if (outside) {
        if (t ~ /^(using|typedef|template|class|struct|enum|union|friend|static_assert|extern|namespace|return|inline constexpr|constexpr|constinit|const)( |$|<)/) return
        if (head ~ /(^|[^A-Za-z0-9_])(const|constexpr)([^A-Za-z0-9_]|$)/) return
        # A function declaration, not a variable.
        if (head ~ /\(/) return
        if (t !~ /^[A-Za-z_]/) return
        report("file-scope variable", t)
    } else {
        if (t !~ /^(static|thread_local) /) return
        if (t ~ /^static (constexpr|const) /) return
        if (head ~ /\(/ && head !~ /\{/) return
        if (head ~ /(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)/) return
        report("static variable", t)
    }
}
FNR == 1 { depth = 0; text = ""; inBlock = 0 }
{
    line = $0
    if (inBlock) {
        if (index(line, "*/") == 0) next
        line = substr(line, index(line, "*/") + 2); inBlock = 0
    }
    gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", line)
    if (match(line, /\/\*/)) { line = substr(line, 1, RSTART - 1); inBlock = 1 }
    gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
    gsub(/'([^'\\]|\\.)*'/, "''", line)
    sub(/\/\/.*$/, "", line)
    if (line ~ /^[ \t]*#/) next
    n = length(line)
    for (i = 1; i <= n; ++i) {
        c = substr(line, i, 1)
        if (c == "{") {
            t = trim(text)
            if (t ~ /(^|[^A-Za-z0-9_])namespace([^A-Za-z0-9_][^;]*)?$/ || t ~ /^extern ""$/) kind = "ns"
            else if (t ~ /(^|[^A-Za-z0-9_])(class|struct|union|enum)([^A-Za-z0-9_][^()=]*)?$/) kind = "type"
            else if (t ~ /\)[ A-Za-z_:<>,&*]*$/ || t ~ /(^|[^A-Za-z0-9_])(else|do|try)$/ || t == "") kind = "block"
            else { kind = "init"; check(t) }
            kinds[++depth] = kind; text = ""
        } else if (c == "}") {
            if (depth > 0) --depth
            text = ""
        } else if (c == ";") {
            check(text); text = ""
        } else text = text c
    }
    text = text " "
}
END {
    if (stateFailures > 0) {
        print stateFailures " variable(s) hold state outside the battle world" > "/dev/stderr"
        exit 1
    }
}
