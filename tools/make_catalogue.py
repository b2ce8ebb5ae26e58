#!/usr/bin/env python3
"""Build the preset catalogue files shipped in assets/catalogue/.

Usage: python3 tools/make_catalogue.py [SOURCE_DIR]

SOURCE_DIR holds the gathered release lists (xbox.tsv, xbox360.tsv,
xboxone.tsv: title TAB US date TAB source) and the original-Xbox box-art
name map (xbox-boxart-map.tsv: title TAB picture name).  It defaults to
../shared/catalogue next to the repository.

One file per console is written: UTF-8 without BOM, LF line ends, one
line per drop-down row: picture name (may be empty), TAB, entry text.
The entry text keeps its own trailing TAB (launch titles), so such a
line ends in "\\t\\n".  The row order is the drop-down order and the key
for the box-art lookup, so the output must be stable: the same input
always gives the same bytes.
"""

import sys
from pathlib import Path

BULLET = "\u2022"
CUSTOM_ROW = BULLET + " Custom | Company | Release Date"
MAX_TITLE = 50
LAUNCH_DATES = ("November 22, 2013", "November 19, 2013")
LAUNCH_SUFFIX = " - LAUNCH TITLE\t"
NOT_RELEASED_SUFFIX = " - (Not released"
MONTHS = ("January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December")

# (console, source file, output file)
CONSOLES = (
    ("xbox", "xbox.tsv", "xbox.txt"),
    ("xbox360", "xbox360.tsv", "xbox360.txt"),
    ("xboxone", "xboxone.tsv", "xboxone.txt"),
)

# Rows whose wording, date or picture is fixed by the product itself and
# wins over the gathered lists.  Each entry: the source titles the row
# stands in for (an empty tuple adds the row outright), the exact entry
# text, and the picture name.  Picture None means the console's usual
# rule (the name map on the Xbox, no picture elsewhere); "" means no
# picture even where the map would have one.
OVERRIDES = {
    "xbox": (
        (("187 Ride or Die",),
         BULLET + " 187: Ride or Die | September 1, 2005",
         "187 Ride or Die (USA).png"),
        (("Zathura",),
         BULLET + " Zathura | October 25, 2005", None),
        (("Conflict: Vietnam",),
         BULLET + " Conflict: Vietnam | October 7, 2004", None),
        (("Conflict: Desert Storm",),
         BULLET + " Conflict: Desert Storm | September 30, 2002", None),
        (("4x4 Evo 2",),
         BULLET + " 4x4 Evolution 2 | November 15, 2001",
         "4x4 EVO 2 (USA).png"),
        (("Scrapland",),
         BULLET + " American Mcgee Presents: Scrapland | March 1, 2005", ""),
        # No US date in the gathered list, but it was sold in the US.
        (("Barbarian",),
         BULLET + " Barbarian | November 12, 2004",
         "Barbarian (Europe).png"),
        (("The Bard's Tale",),
         BULLET + " Bards Tale, The | October 27, 2004",
         "Bard's Tale, The (USA).png"),
        (("The Chronicles of Narnia: The Lion, the Witch and the Wardrobe",),
         BULLET + " Chronicles of Narnia: The Lion, The Witch and the"
         " | November 14, 2005",
         "Chronicles of Narnia, The - The Lion, the Witch and the Wardrobe"
         " (USA).png"),
        # One two-disc retail package; the lists split it per disc.
        (("Dead or Alive 1 Ultimate", "Dead or Alive 2 Ultimate"),
         BULLET + " Dead or Alive Ultimate | October 28, 2004",
         "Dead or Alive Ultimate (Disc 1) (USA).png"),
        # No US date in the gathered list.
        (("Dinosaur Hunting",),
         BULLET + " Dinosaur Hunting | July 11, 2003",
         "Dinosaur Hunting (Japan).png"),
        (("Halo: Combat Evolved",),
         BULLET + " Halo | November 15, 2001",
         "Halo - Combat Evolved (USA).png"),
        (("Halo 2",),
         BULLET + " Halo 2 | November 9, 2004", None),
        (("Silent Scope Complete",),
         BULLET + " Silent Scope Complete | February 10, 2004", None),
    ),
    "xbox360": (
        (("007 Legends",),
         BULLET + " 007 Legends | October 16, 2012", None),
        (("NHL 15",),
         BULLET + " NHL 15" + NOT_RELEASED_SUFFIX, None),
        (("Zumba Fitness Rush",),
         BULLET + " Zumba Fitness Rush | February 12, 2012", None),
        (("Lego Star Wars: The Complete Saga",),
         BULLET + " LEGO Star Wars: The Complete Saga | November 6, 2007",
         None),
        (("Gears of War",),
         BULLET + " Gears of War | November 7, 2006", "gearsofwar.png"),
        (("Gears of War 2",),
         BULLET + " Gears of War 2 | November 7, 2008", "gearsofwar2.png"),
        (("Gears of War 3",),
         BULLET + " Gears of War 3: Brothers to the End | September 20, 2011",
         "gearsofwar3.png"),
        (("Gears of War: Judgment",),
         BULLET + " Gears of War: Judgment | March 19, 2013",
         "gearsofwar-judgment.png"),
        (("Halo 3",),
         BULLET + " Halo 3 | September 25, 2007", "halo3.png"),
        (("Halo 3: ODST",),
         BULLET + " Halo 3: ODST | September 22, 2009", "halo-3-odst.png"),
        (("Halo 4",),
         BULLET + " Halo 4 | November 6, 2012", "halo4.png"),
        (("Halo Wars",),
         BULLET + " Halo Wars | March 3, 2009", "halo-wars.png"),
        (("Halo: Combat Evolved Anniversary",),
         BULLET + " Halo: Combat Evolved Anniversary | November 15, 2011",
         "halo_ann_combatevolved.png"),
        (("Halo: Reach",),
         BULLET + " Halo: Reach | September 14, 2010", "halo reach.png"),
    ),
    "xboxone": (
        (("IDARB",),
         BULLET + " #IDARB | February 1, 2015", None),
        (("Battlefield 4",),
         BULLET + " Battlefield 4 | November 19, 2013" + LAUNCH_SUFFIX, None),
        (("Zumba Fitness: World Party",),
         BULLET + " Zumba Fitness World Party | November 22, 2013"
         + LAUNCH_SUFFIX, None),
        (("Call of Duty: Black Ops III",),
         BULLET + " Call of Duty: Black Ops 3 | November 6, 2015",
         "callofdutydo3.png"),
        (("Forza Motorsport 6",),
         BULLET + " Forza Motorsport 6 | December 29, 2015", "f6.png"),
        (("Grand Theft Auto V",),
         BULLET + " Grand Theft Auto V | November 18, 2014", "gta5.png"),
        (("Halo 5: Guardians",),
         BULLET + " Halo 5: Guardians | October 27, 2015", "halo5.png"),
        (("Mortal Kombat X",),
         BULLET + " Mortal Kombat X | December 29, 2015", "mkx.png"),
        (("The Witcher 3: Wild Hunt",),
         BULLET + " The Witcher 3: Wild Hunt | May 19, 2015", "witcher3.png"),
        (("Titanfall",),
         BULLET + " Titanfall | March 11, 2014", "titanfall.png"),
    ),
}


class CatalogueError(Exception):
    pass


def check(condition, message):
    # Plain asserts vanish under "python3 -O"; these checks must not.
    if not condition:
        raise CatalogueError(message)


def is_us_date(text):
    parts = text.replace(",", "").split(" ")
    return (len(parts) == 3 and parts[0] in MONTHS
            and parts[1].isdigit() and not parts[1].startswith("0")
            and 1 <= int(parts[1]) <= 31
            and len(parts[2]) == 4 and parts[2].isdigit()
            and text == "%s %s, %s" % tuple(parts))


def check_title(title, where):
    check(title != "" and title == title.strip(),
          "%s: empty title or outer blanks: %r" % (where, title))
    check(all(" " <= ch <= "~" for ch in title),
          "%s: title is not printable ASCII: %r" % (where, title))
    check("|" not in title, "%s: title holds '|': %r" % (where, title))


def read_tsv(path, columns):
    rows = []
    with open(path, encoding="utf-8", newline="") as handle:
        for number, line in enumerate(handle, 1):
            check(line.endswith("\n"), "%s:%d: unterminated line" % (path, number))
            fields = line.rstrip("\r\n").split("\t")
            check(len(fields) == columns,
                  "%s:%d: expected %d columns, got %d"
                  % (path, number, columns, len(fields)))
            rows.append(fields)
    return rows


def shown_title(title):
    # Long titles are cut to fit the drop-down; a cut that ends on a blank
    # must not leave a double blank before the separator.
    return title[:MAX_TITLE].rstrip()


def title_of_entry(text):
    """The title part of an entry text (between the bullet and the date)."""
    check(text.startswith(BULLET + " "), "entry without bullet: %r" % text)
    body = text[2:]
    if body.endswith(NOT_RELEASED_SUFFIX):
        return body[:-len(NOT_RELEASED_SUFFIX)]
    check(body.count(" | ") == 1, "entry without one ' | ': %r" % text)
    return body.split(" | ")[0]


def source_entry(console, title, date):
    """Entry text for one gathered row, or None when the row is left out."""
    shown = shown_title(title)
    if date:
        text = "%s %s | %s" % (BULLET, shown, date)
        if console == "xboxone" and date in LAUNCH_DATES:
            text += LAUNCH_SUFFIX
        return text
    if console == "xbox360":
        return "%s %s%s" % (BULLET, shown, NOT_RELEASED_SUFFIX)
    return None  # no US release: not part of a US catalogue


def build(console, source_dir, source_name, report):
    rows = read_tsv(source_dir / source_name, 3)
    box_map = {}
    known_pictures = None
    if console == "xbox":
        for title, picture in read_tsv(source_dir / "xbox-boxart-map.tsv", 2):
            check(title not in box_map, "box-art map lists %r twice" % title)
            box_map[title] = picture
        names = source_dir / "xbox-boxart-names.txt"
        if names.exists():
            known_pictures = set(names.read_text(encoding="utf-8").split("\n"))

    index_of = {}
    for index, (title, date, _source) in enumerate(rows):
        check_title(title, "%s:%d" % (source_name, index + 1))
        check(date == "" or is_us_date(date),
              "%s:%d: date not 'Month D, YYYY': %r" % (source_name, index + 1, date))
        index_of.setdefault(title, []).append(index)

    def usual_picture(source_title):
        return box_map.get(source_title, "") if console == "xbox" else ""

    # (sort key, source position, text, picture)
    entries = []
    replaced = set()
    for titles, text, picture in OVERRIDES[console]:
        positions = []
        for title in titles:
            check(len(index_of.get(title, [])) == 1,
                  "%s: override source title %r not found exactly once"
                  % (console, title))
            positions.append(index_of[title][0])
            check(title not in replaced, "%s: %r replaced twice" % (console, title))
            replaced.add(title)
        if picture is None:
            picture = usual_picture(titles[0]) if titles else ""
        if known_pictures is not None and picture:
            check(picture in known_pictures,
                  "%s: unknown picture name %r" % (console, picture))
        shown = title_of_entry(text)
        order = min(positions) if positions else len(rows)
        entries.append((shown.casefold(), order, text, picture))
        report["dropped"].extend(
            (console, rows[p][0], rows[p][1], "merged into " + repr(text))
            for p in positions[1:])

    for index, (title, date, _source) in enumerate(rows):
        if title in replaced:
            continue
        text = source_entry(console, title, date)
        if text is None:
            report["dropped"].append((console, title, date, "no US date"))
            continue
        entries.append((shown_title(title).casefold(), index, text,
                        usual_picture(title)))

    entries.sort(key=lambda entry: (entry[0], entry[1]))

    result = [("", CUSTOM_ROW)]
    seen_text = {}
    for _key, _order, text, picture in entries:
        if text in seen_text:
            report["dropped"].append((console, title_of_entry(text), "",
                                      "exact duplicate row"))
            continue
        seen_text[text] = picture
        result.append((picture, text))
    return result


def verify(console, result):
    check(result[0] == ("", CUSTOM_ROW), "%s: row 0 is wrong" % console)
    pictures = [picture for picture, _text in result if picture]
    check(len(pictures) == len(set(pictures)),
          "%s: a picture is shared by two rows" % console)
    texts = [text for _picture, text in result]
    check(len(texts) == len(set(texts)), "%s: duplicate rows" % console)
    for picture, text in result[1:]:
        title = title_of_entry(text)
        check_title(title, console)
        check(len(title) <= MAX_TITLE, "%s: title over %d chars: %r"
              % (console, MAX_TITLE, title))
        check("\t" not in picture and "\n" not in picture and "\n" not in text,
              "%s: control character in row %r" % (console, text))
        check("\t" not in text or (console == "xboxone"
                                   and text.endswith(LAUNCH_SUFFIX)
                                   and text.count("\t") == 1),
              "%s: stray TAB in %r" % (console, text))
        check(all(ord(ch) < 128 for ch in text.replace(BULLET, "", 1)),
              "%s: non-ASCII beyond the bullet in %r" % (console, text))
        check(all(" " <= ch <= "~" for ch in picture),
              "%s: picture name not printable ASCII: %r" % (console, picture))
    placed = dict((text, picture) for picture, text in result)
    for _titles, text, picture in OVERRIDES[console]:
        check(text in placed, "%s: fixed row missing: %r" % (console, text))
        if picture is not None:
            check(placed[text] == picture, "%s: fixed row %r has picture %r"
                  % (console, text, placed[text]))


def render(result):
    return "".join("%s\t%s\n" % (picture, text) for picture, text in result)


def main(argv):
    repo = Path(__file__).resolve().parent.parent
    if len(argv) > 2:
        sys.stderr.write("usage: make_catalogue.py [SOURCE_DIR]\n")
        return 2
    source_dir = Path(argv[1]) if len(argv) == 2 else repo.parent / "shared" / "catalogue"
    out_dir = repo / "assets" / "catalogue"
    out_dir.mkdir(parents=True, exist_ok=True)

    report = {"dropped": []}
    try:
        built = []
        for console, source_name, out_name in CONSOLES:
            result = build(console, source_dir, source_name, report)
            verify(console, result)
            built.append((console, out_name, result))
    except CatalogueError as error:
        sys.stderr.write("make_catalogue: %s\n" % error)
        return 1

    for console, out_name, result in built:
        data = render(result).encode("utf-8")
        check(data.decode("utf-8") == render(result), "encoding round trip")
        (out_dir / out_name).write_bytes(data)

    for console, out_name, result in built:
        with_picture = sum(1 for picture, _text in result if picture)
        print("%-8s %5d rows (%d with a picture) -> assets/catalogue/%s"
              % (console, len(result), with_picture, out_name))
    print("%d fixed rows; %d source rows left out"
          % (sum(len(v) for v in OVERRIDES.values()), len(report["dropped"])))
    undated = {}
    for console, title, date, reason in report["dropped"]:
        if reason == "no US date":
            undated[console] = undated.get(console, 0) + 1
        else:
            print("  %s: %r %s: %s" % (console, title, date, reason))
    for console, count in undated.items():
        print("  %s: %d rows with no US date" % (console, count))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
