# Shared by the source checks (check_world_state.awk, check_unsigned_draws.awk): a line of
# C++ as code only, without comments, with strings as "" and characters as '', and "" for
# a preprocessor line. A block comment carries over to the next lines through
# `inBlockComment`, which each file's first line must set to 0.
function CodeOf(line) {
    if (inBlockComment) {
        if (index(line, "*/") == 0) return ""
        line = substr(line, index(line, "*/") + 2)
        inBlockComment = 0
    }
    gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", line)
    if (match(line, /\/\*/)) { line = substr(line, 1, RSTART - 1); inBlockComment = 1 }
    gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
    gsub(/'([^'\\]|\\.)*'/, "''", line)
    sub(/\/\/.*$/, "", line)
    if (line ~ /^[ \t]*#/) return ""
    return line
}
