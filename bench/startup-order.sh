#!/usr/bin/env bash
# Writes src/StartupOrder.ld, the list of the program library's code that runs from exec
# to the first window painted. The library is linked with that code in a section of its
# own at the front of its text, so a start maps a few contiguous pages of it instead of
# nearly all of them. Run it again when start-up code moves to other files: a stale list
# costs pages, never correctness (a name that matches nothing is skipped).
#
# It starts the program under callgrind in Xvfb (its second start, with its files written),
# waits for its window and two seconds more, and finds the sections that hold the functions that ran through the linker's map
# of the library (written beside it at every link).
# Usage: bench/startup-order.sh [PROGRAM]   (needs valgrind and xdotool)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/xvfb.sh"
build=$(dirname "$prog")
library="$build/libtintora.so"
map="$build/libtintora.map"
[ -f "$map" ] || { echo "no $map: link the library first" >&2; exit 2; }
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

# A start with the files a used program has: one start first writes the settings and the
# color list, and ends as a session end would end it.
"$work/tintora" >/dev/null 2>&1 &
first=$!
xdotool search --sync --name '^Tintora' >/dev/null
sleep 1
kill -TERM "$first"
wait "$first" 2>/dev/null || true

valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/profile.%p" "$work/tintora" \
  >"$work/valgrind.log" 2>&1 &
grind=$!
xdotool search --sync --name '^Tintora' >/dev/null
sleep 2
callgrind_control --dump "$grind" >/dev/null
sleep 2
kill -9 "$grind"
wait "$grind" 2>/dev/null || true

nm --defined-only "$library" >"$work/symbols"
python3 - "$library" "$work/symbols" "$map" "$here/../src/StartupOrder.ld" "$work/profile.$grind".* <<'EOF'
import re, sys

library, symbols, map_file, out, profiles = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]

# The functions that ran inside the library, by their symbol names.
ran = set()
for path in profiles:
    names = {}
    obj = None
    for line in open(path, errors="replace"):
        m = re.match(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if not m:
            continue
        kind, idx, name = m.groups()
        key = (kind.lstrip("c"), idx)
        if name is not None:
            names[key] = name
        if kind == "ob":
            obj = names.get(key)
        # Valgrind names no object for code outside a section called .text, such as the
        # library's start-up section itself: the symbol table below tells whose it is.
        elif kind == "fn" and obj in (library, "???"):
            ran.add(names.get(key, "").split("'")[0])

address = {}
for line in open(symbols):
    parts = line.split()
    if len(parts) == 3:
        address.setdefault(parts[2], int(parts[0], 16))

# The map's input sections of the library's text: start, size, section name, file.
sections = []
pending = None
in_text = False
for line in open(map_file):
    if re.match(r"^\.text\S*\s", line) or re.match(r"^\.text\S*$", line):
        in_text = True
    elif re.match(r"^\.\S", line):
        in_text = False
    if not in_text:
        continue
    m = re.match(r"^ (\.text\S*)\s*$", line)
    if m:
        pending = m.group(1)
        continue
    m = re.match(r"^ (\.text\S*)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)", line)
    if m:
        sections.append((int(m.group(2), 16), int(m.group(3), 16), m.group(1) or pending, m.group(4)))
    pending = None
sections.sort()

def section_of(addr):
    lo, hi = 0, len(sections)
    while lo < hi:
        mid = (lo + hi) // 2
        if sections[mid][0] + sections[mid][1] <= addr:
            lo = mid + 1
        else:
            hi = mid
    if lo < len(sections) and sections[lo][0] <= addr < sections[lo][0] + sections[lo][1]:
        return sections[lo]
    return None

patterns = {}
for name in ran:
    if name not in address:
        continue
    found = section_of(address[name])
    if not found:
        continue
    start, _, section, path = found
    # Static constructors (all of which run when the library is loaded) come first
    # as a whole; cold and exit code stays behind.
    if section.startswith((".text.startup", ".text.unlikely", ".text.exit")):
        continue
    member = re.match(r"^(.*/)?(lib[\w-]+\.a)\((.+)\)$", path)
    if section != ".text":
        pattern = f"*({section})"  # a function of its own (inline or template)
    elif member:
        pattern = f"*{member.group(2)}:{member.group(3)}(.text)"
    elif path.endswith(".o") and "CMakeFiles/" in path:
        pattern = f"*{path.split('CMakeFiles/')[-1].split('/', 1)[-1]}(.text)"
    else:
        continue  # the compiler's own start files
    patterns.setdefault(pattern, start)

with open(out, "w") as f:
    f.write("/* The program library's code that runs from exec to the first window painted,\n"
            "   written by bench/startup-order.sh: linked together at the front of the text. */\n"
            "SECTIONS\n{\n  .text.tintora_startup :\n  {\n"
            "    *(.text.startup .text.startup.*)\n"
            "    *crtbeginS.o(.text)\n")  # frame_dummy, which the loader calls first
    for pattern in sorted(patterns, key=patterns.get):
        f.write(f"    {pattern}\n")
    f.write("  }\n}\nINSERT BEFORE .text;\n")
    # The named-color tables (680 KiB) are read only when a color's name is asked for:
    # after the rest of the read-only data, so the constants a start reads share pages.
    f.write("\n/* Read-only data no start reads, after the rest. */\n"
            "SECTIONS\n{\n  .rodata.tintora_late :\n  {\n"
            "    *libtintora_core.a:ColorNameTable.cpp.o(.rodata .rodata.*)\n"
            "  }\n}\nINSERT AFTER .rodata;\n")
print(f"{len(ran)} functions ran; {len(patterns)} sections listed in {out}")
EOF
