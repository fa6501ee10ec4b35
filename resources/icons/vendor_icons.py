#!/usr/bin/python3
"""Copy the Ionicons glyphs Kelvara uses into this folder, rewritten for QSvgRenderer.

Usage: vendor_icons.py PATH_TO_UNPACKED_IONICONS_PACKAGE

PATH is the folder holding the package's package.json (for example the
`package/` folder that `npm pack ionicons` + `tar xzf` produce).

Qt's SVG renderer implements SVG Tiny 1.2: it ignores CSS classes and does not
reliably resolve `currentColor`.  Every glyph is therefore rewritten to plain
presentation attributes:
  * `currentColor` -> `#000000` (the icon provider recolours the alpha mask),
    and the root <svg> states `fill="#000000"` for shapes that use the default;
  * lengths such as `stroke-width="32px"` -> `stroke-width="32"`;
  * class-based styling (the `ionicon-fill-none` / `ionicon-stroke-width`
    classes of older package versions, or rules from an inline <style> block)
    -> the equivalent attributes, then `class` attributes and <style> and
    <title> elements are dropped.
The script is idempotent: it rewrites every listed glyph and removes any
*.svg in this folder that is no longer listed.
"""

import json
import os
import re
import sys

ICONS = """
grid arrow-back fitness-outline information-circle star bulb help-circle play
trophy refresh home phone-portrait-outline calculator-outline text-outline
shuffle-outline contrast-outline color-palette-outline book-outline eye-outline
search-outline close lock-closed chevron-forward chevron-down
alert-circle-outline time-outline checkmark checkmark-circle library-outline
extension-puzzle-outline sparkles-outline flash-outline search eye basket link
school albums create flash analytics call heart book calculator apps
extension-puzzle language shapes cube git-branch layers hand-left pause-circle
swap-horizontal shuffle heart-dislike warning cash trending-up add-circle
git-merge disc arrow-forward-circle scan navigate git-network time chatbubbles
person-circle bag-handle stats-chart settings-outline moon sunny volume-high
volume-mute musical-notes musical-notes-outline play-circle-outline
cloud-download-outline cloud-upload-outline star-outline flame
albums-outline analytics-outline apps-outline arrow-undo-outline
briefcase-outline bulb-outline call-outline car-outline cart-outline
cash-outline chatbubbles-outline construct-outline create-outline
cube-outline flash-off-outline football-outline git-branch-outline
git-merge-outline grid-outline hand-left-outline hand-right-outline
happy-outline heart-circle-outline heart-dislike-outline heart-outline
images-outline language-outline layers-outline link-outline list-outline
locate-outline map-outline navigate-outline options-outline
pause-circle-outline people-outline pulse-outline rocket-outline scan-outline
school-outline shapes-outline shield-checkmark-outline shield-outline
speedometer-outline sunny-outline swap-horizontal-outline sync-outline
trending-up-outline wallet-outline document-text-outline bar-chart-outline
clipboard-outline copy-outline folder-open-outline save-outline chevron-back
close-circle arrow-forward arrow-up arrow-down information-circle-outline color-palette
download-outline keypad resize text leaf cloud flower snow water telescope
paw pulse briefcase car-sport earth flag wine fast-food happy pricetag
backspace-outline
""".split()

BLACK = "#000000"

# Styling that older Ionicons releases attached through classes defined in the
# web component's stylesheet rather than in the file itself.
KNOWN_CLASSES = {
    "ionicon-fill-none": {"fill": "none"},
    "ionicon-stroke-width": {"stroke": "currentColor", "stroke-width": "32"},
}

PAINT_PROPS = {
    "fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin",
    "stroke-miterlimit", "opacity", "fill-opacity", "stroke-opacity",
    "fill-rule",
}

TAG_RE = re.compile(r"<([A-Za-z][\w:-]*)((?:\s+[\w:-]+\s*=\s*(?:\"[^\"]*\"|'[^']*'))*)\s*(/?)>")
ATTR_RE = re.compile(r"([\w:-]+)\s*=\s*(?:\"([^\"]*)\"|'([^']*)')")
LENGTH_RE = re.compile(r"^\s*(-?[0-9.]+)\s*px\s*$")


def parse_style_block(svg):
    """Return {class: {prop: value}} from simple `.a{p:v}` rules of <style> blocks."""
    rules = {}
    for block in re.findall(r"<style[^>]*>(.*?)</style>", svg, re.S):
        for selectors, body in re.findall(r"([^{}]+)\{([^}]*)\}", block):
            decls = parse_declarations(body)
            for sel in selectors.split(","):
                sel = sel.strip()
                if re.fullmatch(r"\.[\w-]+", sel):
                    rules.setdefault(sel[1:], {}).update(decls)
    return rules


def parse_declarations(body):
    decls = {}
    for decl in body.split(";"):
        if ":" in decl:
            key, value = decl.split(":", 1)
            key = key.strip()
            if key in PAINT_PROPS:
                decls[key] = value.strip()
    return decls


def normalise_value(name, value):
    value = value.strip()
    if value == "currentColor":
        return BLACK
    if name in ("stroke-width", "stroke-miterlimit"):
        m = LENGTH_RE.match(value)
        if m:
            return m.group(1)
    return value


def rewrite_tag(match, class_rules):
    tag, attr_text, self_closing = match.group(1), match.group(2), match.group(3)
    attrs = []  # keeps source order
    for m in ATTR_RE.finditer(attr_text):
        attrs.append([m.group(1), m.group(2) if m.group(2) is not None else m.group(3)])

    # CSS outranks presentation attributes, and inline style="" outranks
    # class rules: apply attributes, then class styling, then inline style.
    styled = {}
    for a in attrs:
        if a[0] == "class":
            for cls in a[1].split():
                styled.update(KNOWN_CLASSES.get(cls, {}))
                styled.update(class_rules.get(cls, {}))
    for a in attrs:
        if a[0] == "style":
            styled.update(parse_declarations(a[1]))

    out = [a for a in attrs if a[0] not in ("class", "style") and a[0] not in styled]
    out.extend([key, value] for key, value in styled.items())
    present = {a[0] for a in out}
    # Filled shapes rely on the initial fill; state it on the root element.
    if tag == "svg" and "fill" not in present:
        out.append(["fill", BLACK])

    rendered = "".join(
        ' %s="%s"' % (k, normalise_value(k, v)) for k, v in out)
    return "<%s%s%s>" % (tag, rendered, "/" if self_closing else "")


def rewrite(svg):
    class_rules = parse_style_block(svg)
    svg = re.sub(r"<style[^>]*>.*?</style>", "", svg, flags=re.S)
    svg = re.sub(r"<title[^>]*>.*?</title>", "", svg, flags=re.S)
    svg = TAG_RE.sub(lambda m: rewrite_tag(m, class_rules), svg)
    return svg.strip() + "\n"


def check(name, svg):
    for bad in ("currentColor", "class=", "<style", "style=", "var("):
        if bad in svg:
            sys.exit("%s.svg still contains %r after rewriting" % (name, bad))


def find_svg_dir(package):
    for sub in ("dist/svg", "dist/ionicons/svg"):
        path = os.path.join(package, sub)
        if os.path.isdir(path):
            return path
    sys.exit("no dist/svg or dist/ionicons/svg under %s" % package)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    package = os.path.abspath(sys.argv[1])
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(package, "package.json"), encoding="utf-8") as f:
        version = json.load(f)["version"]
    svg_dir = find_svg_dir(package)

    missing = [n for n in ICONS if not os.path.isfile(os.path.join(svg_dir, n + ".svg"))]
    if missing:
        print("not in ionicons %s: %s" % (version, " ".join(missing)), file=sys.stderr)

    wanted = set()
    for name in ICONS:
        src = os.path.join(svg_dir, name + ".svg")
        if not os.path.isfile(src):
            continue
        with open(src, encoding="utf-8") as f:
            svg = rewrite(f.read())
        check(name, svg)
        with open(os.path.join(here, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
        wanted.add(name + ".svg")

    for stale in sorted(os.listdir(here)):
        if stale.endswith(".svg") and stale not in wanted:
            os.remove(os.path.join(here, stale))

    with open(os.path.join(package, "LICENSE"), encoding="utf-8") as f:
        licence = f.read().strip()
    with open(os.path.join(here, "LICENSE"), "w", encoding="utf-8") as f:
        f.write("The SVG glyphs in this folder are from Ionicons %s "
                "(npm package `ionicons`), rewritten to plain SVG attributes "
                "by vendor_icons.py.\n\n%s\n" % (version, licence))

    print("vendored %d icons from ionicons %s" % (len(wanted), version))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
