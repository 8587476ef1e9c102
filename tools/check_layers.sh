#!/usr/bin/env bash
# Checks the layers of src/ and apps/ by their #include lines. Every library sees all of src/ on
# its include path, so only this table keeps a domain folder from reaching up into the windows.
# A folder may always include its own files; a program (apps/<name>/) any folder of src/, no
# other program. Tests, benchmarks, fuzz targets and tools may include anything, the programs'
# window headers too. Prints each offending file:line and fails.
#   tools/check_layers.sh [ROOT]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Which other folders of src/ each folder of src/ may include. A new folder needs a row.
table='
common
suite       common
uikit       common suite
metrik      common
names       common
geo         common
encounters  common
hero        common names
retorte     common hero names
gruppe      common hero
geomap      common geo
wildnis     common encounters geo gruppe
reise       common encounters geo gruppe
'

# awk reads three inputs: the table, every file of src/ and apps/ (to resolve a name without a
# folder), and the include lines as grep prints them (file:line:text).
files=$(mktemp)
trap 'rm -f "$files"' EXIT
find src apps -type f >"$files"
grep -rnE --include='*.h' --include='*.cpp' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' src apps |
    awk -v table="$table" -v files="$files" '
    function layer(path, parts, n) {
        n = split(path, parts, "/")
        if (n >= 3 && (parts[1] == "src" || parts[1] == "apps"))
            return parts[1] "/" parts[2]
        return ""
    }
    function normalize(path, parts, n, i, out, k) {
        n = split(path, parts, "/")
        k = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == "." || parts[i] == "") continue
            if (parts[i] == ".." && k > 0) { k--; continue }
            out[++k] = parts[i]
        }
        path = out[1]
        for (i = 2; i <= k; i++) path = path "/" out[i]
        return path
    }
    function mayInclude(from, to) {
        if (from == to) return 1
        if (from ~ /^apps\//) return to ~ /^src\//
        if (to !~ /^src\//) return 0
        return (substr(from, 5) SUBSEP substr(to, 5)) in allowed
    }
    function fail(where, why) {
        print where ": " why > "/dev/stderr"
        failures++
    }
    BEGIN {
        n = split(table, rows, "\n")
        for (i = 1; i <= n; i++) {
            m = split(rows[i], cells, " ")
            if (m == 0) continue
            known[cells[1]] = 1
            for (j = 2; j <= m; j++) allowed[cells[1], cells[j]] = 1
        }
        while ((getline f < files) > 0) {
            exists[f] = 1
            base = f; sub(/.*\//, "", base)
            named[base] = 1
            if (split(f, parts, "/") >= 3 && parts[1] == "src" && !(parts[2] in srcFolders)) {
                srcFolders[parts[2]] = 1
                if (!(parts[2] in known))
                    fail("src/" parts[2], "keine Zeile in der Tabelle von tools/check_layers.sh")
            }
        }
    }
    {
        first = index($0, ":"); file = substr($0, 1, first - 1); rest = substr($0, first + 1)
        second = index(rest, ":"); line = substr(rest, 1, second - 1); text = substr(rest, second + 1)
        target = text
        sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", target)
        sub(/[">].*/, "", target)
        quoted = text ~ /include[ \t]*"/
        dir = file; sub(/\/[^\/]*$/, "", dir)
        if (target ~ /\.moc$/ || target ~ /^(moc|ui)_/) next
        if (target ~ /^\.\.?\//) {
            resolved = normalize(dir "/" target)
        } else if (target ~ /\//) {
            top = target; sub(/\/.*/, "", top)
            if (top in srcFolders) resolved = "src/" target
            else if (top == "apps") resolved = target
            else next # a system or Qt header
        } else if (!quoted) {
            next
        } else if (exists[dir "/" target]) {
            resolved = dir "/" target
        } else if (target in named) {
            fail(file ":" line, "\"" target "\" liegt nicht im eigenen Ordner; mit Ordner einbinden")
            next
        } else {
            next
        }
        from = layer(file); to = layer(resolved)
        if (to != "" && !mayInclude(from, to))
            fail(file ":" line, from " darf " to " nicht einbinden: " text)
    }
    END {
        if (failures) {
            print "Schichten verletzt: " failures " Stelle(n)." > "/dev/stderr"
            exit 1
        }
        print "Schichten eingehalten."
    }'
