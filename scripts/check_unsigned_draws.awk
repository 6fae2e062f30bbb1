# Finds arithmetic that wraps on a draw of the shared generator in battle/ and fighters/:
# RandomInt, RandomU32 and ScaleRandomWord give unsigned words, so a draw that is negated or
# subtracted from, or that is subtracted, before any cast turns a small negative number
# into one near four billion (-RandomInt(20) - 80 is not -99..-80). fighter_kit::RollSigned
# draws the same number as a signed int. A draw's own "* n", "/ n" or "% n" counts with it.
# Run by scripts/check_layers.sh with scripts/cpp_code.awk.
function Scan(    rest, offset, nameAt, open, closeAt) {
    offset = 0
    rest = text
    while (match(rest, /(^|[^A-Za-z0-9_.>])(RandomInt|RandomU32|ScaleRandomWord)[ \t\n]*\(/)) {
        nameAt = offset + RSTART + (substr(rest, RSTART, 1) ~ /[A-Za-z_]/ ? 0 : 1)
        open = offset + RSTART + RLENGTH - 1
        closeAt = Matching(open, 1)
        if (closeAt == 0) return
        if (MinusBefore(nameAt) || MinusAfter(closeAt)) Report(nameAt)
        offset = open
        rest = substr(text, open + 1)
    }
}
# The position of the parenthesis matching the one at `at`, searching forward (step 1) or
# backward (step -1); 0 when there is none.
function Matching(at, step,    depth, c) {
    depth = 0
    for (; at >= 1 && at <= length(text); at += step) {
        c = substr(text, at, 1)
        if (c == "(") depth += step
        else if (c == ")") depth -= step
        if (depth == 0) return at
    }
    return 0
}
function SkipSpaceBack(at) {
    while (at >= 1 && substr(text, at, 1) ~ /[ \t\n]/) --at
    return at
}
function SkipSpace(at) {
    while (at <= length(text) && substr(text, at, 1) ~ /[ \t\n]/) ++at
    return at
}
function SkipWordBack(at) {
    while (at >= 1 && substr(text, at, 1) ~ /[A-Za-z0-9_.]/) --at
    return at
}
function SkipWord(at) {
    while (at <= length(text) && substr(text, at, 1) ~ /[A-Za-z0-9_.]/) ++at
    return at
}
# Whether the draw named at `at` is negated or subtracted from: "-" before it, past its
# namespace, the parentheses it opens and any "operand *" or "operand /" that binds first.
function MinusBefore(at,    c) {
    at = at - 1
    while (substr(text, at - 1, 2) == "::") at = SkipWordBack(at - 2)
    for (;;) {
        at = SkipSpaceBack(at)
        c = substr(text, at, 1)
        if (c == "(") { --at; continue }
        if (c != "*" && c != "/") break
        at = SkipSpaceBack(at - 1)
        if (substr(text, at, 1) == ")") at = Matching(at, -1) - 1
        at = SkipWordBack(at)
    }
    return c == "-"
}
# Whether the draw whose call closes at `at` is subtracted, past any "* n", "/ n" or "% n"
# that binds first.
function MinusAfter(at,    c) {
    for (;;) {
        at = SkipSpace(at + 1)
        c = substr(text, at, 1)
        if (c != "*" && c != "/" && c != "%") break
        at = SkipSpace(at + 1)
        if (substr(text, at, 1) != "(") at = SkipWord(at)
        if (substr(text, at, 1) == "(") at = Matching(at, 1)
        else --at
    }
    return c == "-"
}
function Report(at,    line) {
    line = 1
    while (line < lines && lineStart[line + 1] <= at) ++line
    print file ":" line ": an unsigned draw negated or subtracted (it wraps): use fighter_kit::RollSigned or cast it first"
    ++drawFailures
}
FNR == 1 {
    if (NR > 1) Scan()
    file = FILENAME; text = ""; lines = 0; inBlockComment = 0
}
{
    lineStart[++lines] = length(text) + 1
    text = text CodeOf($0) "\n"
}
END {
    if (NR > 0) Scan()
    if (drawFailures > 0) {
        print drawFailures " unsigned draw(s) wrap in arithmetic" > "/dev/stderr"
        exit 1
    }
}
