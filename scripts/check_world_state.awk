# Finds mutable state outside the battle world (BattleGlobals, BattleEffectGlobals) in
# effects/, battle/ and fighters/: a variable at file scope, a static data member or a
# function-local static that is not const, or that points or refers to something that is not. Run by scripts/check_layers.sh, which passes the program-wide objects it allows as
# `allowedList` ("FILE NAME" pairs separated by ";"), with scripts/cpp_code.awk.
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
    print FILENAME ":" FNR ": " kind " \"" name "\" (" substr(t, 1, 80) "): battle state belongs to the battle world (BattleGlobals; BattleEffectGlobals in effects/)"
    ++stateFailures
}
# Whether a declaration (`head`: its text before any initialiser) makes an object that
# neither changes nor lets anything change through it: const or constexpr itself and, as a
# pointer or a reference, to something const (constinit alone is neither; template
# arguments are not looked into).
function immutable(head,    t, at, i) {
    t = " " head " "
    while (gsub(/<[^<>]*>/, "", t)) {}
    gsub(/\[[^\]]*\]/, "", t)
    at = 0
    for (i = length(t); i > 0 && at == 0; --i) if (substr(t, i, 1) ~ /[*&]/) at = i
    if (at == 0) return t ~ /[^A-Za-z0-9_](const|constexpr)[^A-Za-z0-9_]/
    if (substr(t, 1, at - 1) !~ /[^A-Za-z0-9_]const[^A-Za-z0-9_]/) return 0
    if (substr(t, at, 1) == "&") return 1
    return substr(t, at + 1) ~ /[^A-Za-z0-9_]const[^A-Za-z0-9_]/ || t ~ /[^A-Za-z0-9_]constexpr[^A-Za-z0-9_]/
}
function check(t,    head, i, outside) {
    t = trim(t)
    if (t == "") return
    outside = 1
    for (i = 1; i <= depth; ++i) if (kinds[i] != "ns") outside = 0
    head = t; sub(/=.*$/, "", head)
    if (outside) {
        if (t ~ /^(using|typedef|template|class|struct|enum|union|friend|static_assert|extern|namespace|return)( |$|<)/) return
        if (immutable(head)) return
        # A function declaration, not a variable.
        if (head ~ /\(/ && head !~ /(^| )constinit /) return
        if (t !~ /^[A-Za-z_]/) return
        report("file-scope variable", t)
    } else {
        if (t !~ /^(static|thread_local|constinit) / && t !~ /^(inline|constexpr|constinit) static /) return
        if (head ~ /\(/ && head !~ /\{/) return
        if (immutable(head)) return
        report("static variable", t)
    }
}
FNR == 1 { depth = 0; text = ""; inBlockComment = 0 }
{
    line = CodeOf($0)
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
