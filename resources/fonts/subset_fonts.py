#!/usr/bin/python3
"""Build the fonts compiled into Kelvara.

Collects every character that appears in the interface sources (translations,
QML, C++), adds a fixed base repertoire, and cuts the Noto fonts installed by
Debian (fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji) down to those characters. The subsets
are renamed to the "Kelvara" families so that the font database can never
resolve one of our families to a system Noto font instead of the bundled one.

Usage:
    /usr/bin/python3 subset_fonts.py --out DIR --text-from PATH [PATH ...]

Outputs in DIR: the six font files, coverage.txt (glyph counts per font) and
.subset-state.json (fingerprint used to skip work when nothing changed).
A file is only rewritten when its bytes change, and always through a
temporary file plus rename, so an interrupted build never leaves a truncated
font behind and an unchanged character set does not trigger re-linking.
"""

import argparse
import hashlib
import html
import io
import json
import os
import re
import sys
import tempfile

try:
    import fontTools
    from fontTools import subset
    from fontTools.ttLib import TTCollection, TTFont
except ImportError:
    sys.exit("subset_fonts.py: fontTools is not importable by %s; "
             "install the Debian package python3-fonttools and run the "
             "script with /usr/bin/python3" % sys.executable)

NOTO_TTF = "/usr/share/fonts/truetype/noto"
NOTO_OTC = "/usr/share/fonts/opentype/noto"


class Face:
    def __init__(self, out_stem, source, family, style, collection_family=None):
        self.out_stem = out_stem          # file name without extension
        self.source = source
        self.family = family
        self.style = style                # "Regular" or "Bold"
        self.collection_family = collection_family  # face to pick in a .ttc

    @property
    def bold(self):
        return self.style == "Bold"

    @property
    def postscript_name(self):
        return "%s-%s" % (self.family.replace(" ", ""), self.style)


FACES = [
    Face("KelvaraSans-Regular", NOTO_TTF + "/NotoSans-Regular.ttf",
         "Kelvara Sans", "Regular"),
    Face("KelvaraSans-Bold", NOTO_TTF + "/NotoSans-Bold.ttf",
         "Kelvara Sans", "Bold"),
    Face("KelvaraDevanagari-Regular", NOTO_TTF + "/NotoSansDevanagari-Regular.ttf",
         "Kelvara Devanagari", "Regular"),
    Face("KelvaraDevanagari-Bold", NOTO_TTF + "/NotoSansDevanagari-Bold.ttf",
         "Kelvara Devanagari", "Bold"),
    Face("KelvaraSC-Regular", NOTO_OTC + "/NotoSansCJK-Regular.ttc",
         "Kelvara SC", "Regular", collection_family="Noto Sans CJK SC"),
    Face("KelvaraSC-Bold", NOTO_OTC + "/NotoSansCJK-Bold.ttc",
         "Kelvara SC", "Bold", collection_family="Noto Sans CJK SC"),
    # Colour emoji (bitmap CBDT) for the few pictographs the texts use.
    Face("KelvaraEmoji-Regular", NOTO_TTF + "/NotoColorEmoji.ttf",
         "Kelvara Emoji", "Regular"),
]

TEXT_SUFFIXES = (".json", ".qml", ".cpp", ".h", ".txt")

STATE_FILE = ".subset-state.json"


def base_repertoire():
    """Characters bundled whether or not the sources use them today."""
    ranges = [
        (0x0020, 0x007E),  # printable ASCII
        (0x00A0, 0x00FF),  # Latin-1 supplement
        (0x0370, 0x03FF),  # Greek and Coptic
        (0x0400, 0x045F),  # Cyrillic
        (0x0900, 0x097F),  # Devanagari
        (0x2010, 0x2027),  # dashes, quotes, bullets, ellipsis
        (0x2030, 0x205E),  # per mille, primes, guillemets, ...
        (0x2190, 0x21FF),  # arrows
        (0x3000, 0x303F),  # CJK symbols and punctuation
        (0x3040, 0x309F),  # Hiragana
        (0xFF01, 0xFF5E),  # full-width ASCII forms
    ]
    chars = set()
    for lo, hi in ranges:
        chars.update(range(lo, hi + 1))
    chars.update(map(ord, "×÷−…·•№°"))
    # Shaping helpers: joiners control Devanagari conjunct formation, and
    # the dotted circle is what shapers draw under an orphaned combining mark.
    chars.update((0x200B, 0x200C, 0x200D, 0x2060, 0x25CC))
    return chars


# Escapes that put a character on screen without it appearing literally in
# the file: C++/JS/JSON \uXXXX (with surrogate pairs), C++ \UXXXXXXXX and
# JS \u{X...}. HTML entities used in QML rich text are handled by unescape.
_ESCAPE_RE = re.compile(
    r"\\u\{([0-9A-Fa-f]{1,6})\}"
    r"|\\U([0-9A-Fa-f]{8})"
    r"|\\u([dD][89aAbB][0-9A-Fa-f]{2})\\u([dD][c-fC-F][0-9A-Fa-f]{2})"
    r"|\\u([0-9A-Fa-f]{4})")


def _escaped_chars(text):
    for m in _ESCAPE_RE.finditer(text):
        braced, long_form, high, low, short = m.groups()
        if high:
            cp = 0x10000 + ((int(high, 16) - 0xD800) << 10) + (int(low, 16) - 0xDC00)
        else:
            cp = int(braced or long_form or short, 16)
        if cp <= 0x10FFFF:
            yield cp


def chars_in_text(text):
    chars = set(map(ord, text))
    chars.update(map(ord, html.unescape(text)))
    chars.update(_escaped_chars(text))
    return chars


def text_files(paths):
    """Explicitly named files are always read; directories are walked for
    the source suffixes. Paths that do not exist are reported and skipped,
    since git does not keep empty source folders."""
    for path in paths:
        if os.path.isfile(path):
            yield path
        elif os.path.isdir(path):
            for root, dirs, files in os.walk(path):
                dirs[:] = sorted(d for d in dirs if not d.startswith("."))
                for name in sorted(files):
                    if name.endswith(TEXT_SUFFIXES):
                        yield os.path.join(root, name)
        else:
            print("subset_fonts.py: note: %s does not exist, skipped" % path,
                  file=sys.stderr)


def collect_chars(paths):
    chars = set()
    for path in text_files(paths):
        with open(path, "rb") as fh:
            raw = fh.read()
        try:
            text = raw.decode("utf-8-sig")
        except UnicodeDecodeError as err:
            print("subset_fonts.py: warning: %s is not valid UTF-8 (%s); "
                  "undecodable bytes ignored" % (path, err), file=sys.stderr)
            text = raw.decode("utf-8", errors="ignore")
        chars.update(chars_in_text(text))
    # Controls and lone surrogates never map to glyphs.
    return {c for c in chars
            if c >= 0x20 and not (0x7F <= c <= 0x9F) and not (0xD800 <= c <= 0xDFFF)}


def check_sources():
    missing = sorted({f.source for f in FACES if not os.path.isfile(f.source)})
    if missing:
        sys.exit("subset_fonts.py: missing source font(s):\n  %s\n"
                 "Install the Debian packages fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji."
                 % "\n  ".join(missing))


def open_face(face):
    if face.collection_family is None:
        return TTFont(face.source, recalcTimestamp=False)
    collection = TTCollection(face.source, lazy=True)
    try:
        for index, font in enumerate(collection.fonts):
            if font["name"].getDebugName(1) == face.collection_family:
                break
        else:
            sys.exit("subset_fonts.py: %s has no face named %r"
                     % (face.source, face.collection_family))
    finally:
        collection.close()
    return TTFont(face.source, fontNumber=index, recalcTimestamp=False)


def rename(font, face):
    """Give the subset its own family so it never aliases the system Noto."""
    name = font["name"]
    version = name.getDebugName(5) or "Version 1.0"
    version = version.split(";")[0].strip()
    full_name = "%s %s" % (face.family, face.style)
    records = {
        1: face.family,
        2: face.style,
        3: "%s;KELVARA;%s" % (version.replace("Version ", ""), face.postscript_name),
        4: full_name,
        6: face.postscript_name,
        16: face.family,
        17: face.style,
    }
    # Drop every record carrying the old identity, in every language, along
    # with WWS names and the variations prefix that would still say "Noto".
    stale = set(records) | {18, 21, 22, 25}
    name.names = [r for r in name.names if r.nameID not in stale]
    for name_id, value in sorted(records.items()):
        name.setName(value, name_id, 3, 1, 0x409)

    os2 = font["OS/2"]
    os2.usWeightClass = 700 if face.bold else 400
    # fsSelection: bit 0 italic, bit 5 bold, bit 6 regular.
    os2.fsSelection &= ~((1 << 0) | (1 << 5) | (1 << 6))
    os2.fsSelection |= (1 << 5) if face.bold else (1 << 6)
    font["head"].macStyle = 1 if face.bold else 0

    if "CFF " in font:
        cff = font["CFF "].cff
        old_ps = cff.fontNames[0]
        cff.fontNames = [face.postscript_name]
        top = cff.topDictIndex[0]
        top.FamilyName = face.family
        top.FullName = full_name
        top.Weight = face.style
        if hasattr(top, "FDArray"):
            for fd in top.FDArray:
                fd_name = getattr(fd, "FontName", None)
                if fd_name and fd_name.startswith(old_ps):
                    fd.FontName = face.postscript_name + fd_name[len(old_ps):]


def build_face(face, chars):
    font = open_face(face)
    extension = ".otf" if font.sfntVersion == "OTTO" else ".ttf"
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.hinting = False
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=chars)
    subsetter.subset(font)
    rename(font, face)
    mapped = set(font.getBestCmap())
    buf = io.BytesIO()
    font.save(buf)
    glyphs = font["maxp"].numGlyphs
    font.close()
    return face.out_stem + extension, buf.getvalue(), glyphs, mapped


def write_if_changed(path, data):
    try:
        with open(path, "rb") as fh:
            if fh.read() == data:
                return False
    except FileNotFoundError:
        pass
    directory, base = os.path.split(path)
    fd, tmp = tempfile.mkstemp(prefix="." + base + ".", suffix=".tmp", dir=directory)
    try:
        with os.fdopen(fd, "wb") as fh:
            fh.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise
    return True


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def fingerprint(chars):
    """Everything the outputs depend on: this script, the fontTools version,
    the character set and the identity of every source font file."""
    h = hashlib.sha256()
    with open(os.path.abspath(__file__), "rb") as fh:
        h.update(fh.read())
    h.update(fontTools.version.encode())
    h.update(",".join("%X" % c for c in sorted(chars)).encode())
    for face in FACES:
        st = os.stat(face.source)
        h.update(("%s|%d|%d" % (face.source, st.st_size, st.st_mtime_ns)).encode())
    return h.hexdigest()


def up_to_date(out_dir, key):
    try:
        with open(os.path.join(out_dir, STATE_FILE), encoding="utf-8") as fh:
            state = json.load(fh)
        if state.get("key") != key:
            return False
        for name, digest in state["outputs"].items():
            with open(os.path.join(out_dir, name), "rb") as fh:
                if sha256(fh.read()) != digest:
                    return False
        return True
    except (OSError, ValueError, KeyError, AttributeError):
        return False


def describe(cp):
    return "U+%04X %s" % (cp, chr(cp) if chr(cp).isprintable() else "")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True, help="output directory")
    parser.add_argument("--text-from", nargs="+", required=True, metavar="PATH",
                        help="files or directories whose characters must be drawable")
    args = parser.parse_args(argv)

    check_sources()
    source_chars = collect_chars(args.text_from)
    chars = source_chars | base_repertoire()
    os.makedirs(args.out, exist_ok=True)

    key = fingerprint(chars)
    if up_to_date(args.out, key):
        print("subset_fonts.py: fonts up to date")
        return 0

    outputs = {}
    report = []
    covered = set()
    written = []
    for face in FACES:
        file_name, data, glyphs, mapped = build_face(face, chars)
        covered |= mapped
        outputs[file_name] = data
        report.append("%-30s %6d glyphs %6d characters %8d bytes"
                      % (file_name, glyphs, len(mapped), len(data)))

    uncovered = sorted(source_chars - covered)
    report.append("")
    report.append("characters in the sources that no bundled font covers: %d"
                  % len(uncovered))
    report.extend("  " + describe(cp) for cp in uncovered)
    outputs["coverage.txt"] = ("\n".join(report) + "\n").encode("utf-8")

    for file_name, data in outputs.items():
        if write_if_changed(os.path.join(args.out, file_name), data):
            written.append(file_name)

    state = {"key": key, "outputs": {n: sha256(d) for n, d in outputs.items()}}
    write_if_changed(os.path.join(args.out, STATE_FILE),
                     (json.dumps(state, indent=1, sort_keys=True) + "\n").encode())

    if uncovered:
        print("subset_fonts.py: warning: %d character(s) have no bundled glyph, "
              "see coverage.txt" % len(uncovered), file=sys.stderr)
    print("subset_fonts.py: %s" % (("wrote " + ", ".join(written)) if written
                                   else "fonts unchanged"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
