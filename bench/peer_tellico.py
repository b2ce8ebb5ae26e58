#!/usr/bin/env python3
"""Writes Kestrova's three lists as one Tellico file, for bench/side_by_side.sh's peer run.

Usage: peer_tellico.py DATA_FOLDER OUTPUT.tc
Reads XBOX.txt, XBOX360.txt and XBOXONE.txt (Windows-1252, CR LF, "• title | date[ | note]
[ | condition]") from DATA_FOLDER and writes a Tellico video-game collection holding every
game with its platform, year and note, as a collector moving the same list there would.
"""
import html
import sys
from pathlib import Path

PLATFORMS = {"XBOX.txt": "Xbox", "XBOX360.txt": "Xbox 360", "XBOXONE.txt": "Xbox One"}


def entries(folder):
    for name, platform in PLATFORMS.items():
        path = Path(folder) / name
        if not path.exists():
            continue
        for line in path.read_bytes().decode("cp1252").split("\r\n"):
            if not line:
                continue
            parts = line.lstrip("\u2022 ").split(" | ")
            title = parts[0]
            year = parts[1][-4:] if len(parts) > 1 and parts[1][-4:].isdigit() else ""
            yield title, platform, year, " | ".join(parts[2:])


def main():
    folder, output = sys.argv[1], sys.argv[2]
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE tellico PUBLIC "-//Robby Stephenson/DTD Tellico V11.0//EN" '
        '"http://periapsis.org/tellico/dtd/v11/tellico.dtd">',
        '<tellico xmlns="http://periapsis.org/tellico/" syntaxVersion="11">',
        ' <collection title="My Games" type="11">',
        '  <fields><field name="_default"/></fields>',
    ]
    for uid, (title, platform, year, note) in enumerate(entries(folder), 1):
        out.append(
            '  <entry id="%d"><title>%s</title><platform>%s</platform><year>%s</year>'
            "<comments>%s</comments></entry>"
            % (uid, html.escape(title), platform, year, html.escape(note))
        )
    out += [" </collection>", "</tellico>", ""]
    Path(output).write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    main()
