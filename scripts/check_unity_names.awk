# Finds file-local names that clash in a folder compiled as one unity batch (the folders of
# VELMORA_UNITY_WHOLE_FOLDERS): its .cpp files then share one anonymous namespace, so two
# files' helpers of one name become one overload set and a call can pick the other file's
# without a word, and a file-local name hides a name of the folder's headers from every
# file after it in the batch. Refused: a function, variable, type or enumerator that is
# file-local (in an anonymous namespace, static, or const at namespace scope) in two .cpp
# files under the same namespaces, and one declared straight in an anonymous namespace
# under a name that a header given declares at namespace scope (the folder's own, and for a
# fighter the kit's shared headers). Overloads inside one file are fine. Run by
# scripts/check_layers.sh, one folder's files per run, with scripts/cpp_code.awk.
function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); gsub(/[ \t]+/, " ", s); return s }
# The namespaces around the current point, "{}" for an anonymous one, or "" when a type,
# function or initialiser is open.
function scopePath(    i, path) {
    path = ""
    for (i = 1; i <= depth; ++i) {
        if (kinds[i] != "ns") return ""
        path = path "::" names[i]
    }
    return path == "" ? "::" : path
}
function insideAnonymous(path) { return index(path, "::{}") > 0 }
# The name a declaration declares, "" for none we track (a using-directive, a forward
# declaration, an operator, a macro such as TEST(...)).
function declaredName(t,    head, paren, parts, n) {
    while (sub(/^template[ ]*<([^<>]|<[^<>]*>)*>[ ]*/, "", t)) {}
    if (t ~ /^(static_assert|extern|friend|return|namespace|using namespace|typedef)( |\(|$)/) return ""
    # An alias may be declared again (the same type, or it fails to compile).
    if (t ~ /^using /) return ""
    if (t ~ /^(struct|class|union|enum)( |$)/) {
        if (t !~ /\{$/) return ""
        head = t; sub(/^enum (class|struct) /, "", head); sub(/^(struct|class|union|enum) /, "", head)
        sub(/[ ]*[:{].*$/, "", head)
        return head ~ /^[A-Za-z_][A-Za-z0-9_]*$/ ? head : ""
    }
    head = t; sub(/=.*$/, "", head)
    paren = index(head, "(")
    if (paren > 0) head = substr(head, 1, paren - 1)
    else { sub(/\{.*$/, "", head); sub(/(\[[^\]]*\][ ]*)+$/, "", head) }
    head = trim(head)
    if (head ~ /operator/) return ""
    n = split(head, parts, /[^A-Za-z0-9_]+/)
    while (n > 0 && parts[n] == "") --n
    if (n < 2) return ""
    if (parts[n] ~ /^[A-Z][A-Z0-9_]+$/) return ""
    return parts[n]
}
function record(name, path, kind) {
    if (name == "") return
    if (FILENAME ~ /\.h$/) {
        if (!(name in headerDecl)) headerDecl[name] = FILENAME ":" FNR
        return
    }
    if (!insideAnonymous(path) && kind != "static") return
    ++count
    locName[count] = name; locPath[count] = path; locFile[count] = FILENAME; locLine[count] = FNR
}
# A declaration ends (at ";", or at the "{" of a body or initialiser) at namespace scope.
function declaration(t,    path, name, kind) {
    t = trim(t)
    if (t == "") return
    path = scopePath()
    if (path == "") return
    if (t ~ /^using namespace [A-Za-z_][A-Za-z0-9_]*$/) {
        name = t; sub(/^using namespace /, "", name)
        shownIn[FILENAME, (path == "::" ? "" : path) "::" name] = path
        return
    }
    name = declaredName(t)
    kind = (t ~ /^(static|(inline |constexpr )*static) /) ? "static" : ""
    if (kind == "" && t ~ /^(constexpr|const) / && FILENAME ~ /\.cpp$/ && t !~ /\(/) kind = "static"
    record(name, path, kind)
}
FNR == 1 { depth = 0; text = ""; inBlockComment = 0; enumOpen = 0 }
{
    line = CodeOf($0)
    n = length(line)
    for (i = 1; i <= n; ++i) {
        c = substr(line, i, 1)
        if (c == "{") {
            t = trim(text)
            if (t ~ /(^|[^A-Za-z0-9_])namespace([^A-Za-z0-9_][^;]*)?$/ || t ~ /^extern ""$/) {
                kind = "ns"
                name = t; sub(/^.*namespace[ ]*/, "", name)
                if (t ~ /^extern ""$/) name = "extern"
                else if (name == "") name = "{}"
                # A nested "namespace a::b" opens both.
                names[depth + 1] = name
            } else if (t ~ /(^|[^A-Za-z0-9_])(class|struct|union|enum)([^A-Za-z0-9_][^()=]*)?$/) {
                kind = "type"
                declaration(t "{")
                enumPath = scopePath()
                if (t ~ /(^|[ ])enum( |$)/ && t !~ /enum (class|struct)/ && enumPath != "") enumOpen = depth + 1
            } else if (t ~ /\)[ A-Za-z_:<>,&*]*$/ || t ~ /\) *->.*$/ || t ~ /(^|[^A-Za-z0-9_])(else|do|try)$/ || t == "") {
                kind = "block"
                declaration(t)
            } else {
                kind = "init"
                declaration(t)
            }
            kinds[++depth] = kind
            text = ""
        } else if (c == "}") {
            if (enumOpen > 0 && depth == enumOpen) { Enumerator(text); enumOpen = 0 }
            if (depth > 0) --depth
            text = ""
        } else if (c == "," && enumOpen > 0 && depth == enumOpen) {
            Enumerator(text); text = ""
        } else if (c == ";") {
            declaration(text); text = ""
        } else text = text c
    }
    text = text " "
}
# An enumerator of an unscoped enum: a name of the scope around the enum.
function Enumerator(t,    name) {
    name = trim(t); sub(/[ ]*=.*$/, "", name)
    if (name ~ /^[A-Za-z_][A-Za-z0-9_]*$/) {
        --depth
        record(name, scopePath(), insideAnonymous(enumPath) ? "" : "static")
        ++depth
    }
}
# Checks one file-local name under the namespaces `path` it is seen from: declared there
# (`shown` 0) or shown there by a using-directive. Two names only shown there never meet:
# each file's code finds its own in its own namespace first.
function checkUnder(i, path, shown,    key, j) {
    key = path " " locName[i]
    j = (key in declaredAt) ? declaredAt[key] : 0
    if (j == 0 && !shown && (key in shownAt)) j = shownAt[key]
    if (j > 0 && locFile[j] != locFile[i] && !((locFile[i] " " key) in reported)) {
        print locFile[i] ":" locLine[i] ": file-local \"" locName[i] "\" is also file-local in " locFile[j] ":" locLine[j] ": the folder compiles as one batch, where the two are one name; name each after what it does"
        reported[locFile[i] " " key] = 1
        ++failures
    }
    if (shown) { if (!(key in shownAt)) shownAt[key] = i }
    else if (!(key in declaredAt)) declaredAt[key] = i
    if (path ~ /::\{\}$/ && (locName[i] in headerDecl) && !((locFile[i] " hides " locName[i]) in reported)) {
        print locFile[i] ":" locLine[i] ": file-local \"" locName[i] "\" shares its name with " headerDecl[locName[i]] ": the folder compiles as one batch, where it hides that name from the files after it"
        reported[locFile[i] " hides " locName[i]] = 1
        ++failures
    }
}
END {
    failures = 0
    for (i = 1; i <= count; ++i) {
        checkUnder(i, locPath[i], 0)
        # "using namespace x;" of a namespace the file opened shows its names outside it.
        if ((locFile[i] SUBSEP locPath[i]) in shownIn) checkUnder(i, shownIn[locFile[i], locPath[i]], 1)
    }
    if (failures > 0) {
        print failures " file-local name(s) clash in a folder compiled as one batch" > "/dev/stderr"
        exit 1
    }
}
