#!/usr/bin/env python3
"""Checks the documents for teachers in a folder (docs/*.md).

Every link must lead to a heading of the same document or of another one
in the folder, which is installed beside it: a link out of the folder
would break where the package puts them, and a link into the network
would fail in a classroom without one. A document in two languages,
NAME.de.md and NAME.en.md, must have the same headings, tables and
examples in both, so that neither misses a part of the other.

    check_documents.py DOCS_FOLDER
"""

import re
import sys
from pathlib import Path

LINK = re.compile(r"(?<!!)\[([^\]]*)\]\(([^)\s]+)\)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")


def prose_lines(text):
    """The lines outside fenced code, with inline code blanked out."""
    fenced = False
    for line in text.splitlines():
        if line.startswith("```"):
            fenced = not fenced
            continue
        if not fenced:
            yield re.sub(r"`[^`]*`", "``", line)


def slug(heading):
    """A heading's anchor as the common Markdown renderers make it: lower
    case, without punctuation, a hyphen for each blank."""
    text = re.sub(r"[`*_]", "", heading.lower())
    text = "".join(c for c in text if c.isalnum() or c in " -")
    return text.replace(" ", "-")


def anchors(text):
    return {slug(m.group(2)) for line in prose_lines(text) if (m := HEADING.match(line))}


def outline(text):
    """What a translation must keep: the headings' levels, each table's rows,
    the examples' lines."""
    shape = []
    fenced = False
    for line in text.splitlines():
        if line.startswith("```"):
            fenced = not fenced
            shape.append("code")
        elif fenced:
            shape.append("example")
        elif m := HEADING.match(line):
            shape.append(m.group(1))
        elif line.startswith("|"):
            shape.append("row")
    return shape


def main(folder):
    documents = {path.name: path.read_text(encoding="utf-8") for path in folder.glob("*.md")}
    problems = []
    for name, text in sorted(documents.items()):
        for number, line in enumerate(prose_lines(text), 1):
            for _, target in LINK.findall(line):
                where = f"{name}: link {target}"
                if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                    problems.append(f"{where} leads out of the documents")
                    continue
                path, _, anchor = target.partition("#")
                linked = documents.get(path or name)
                if linked is None:
                    problems.append(f"{where}: no document {path} beside it")
                elif anchor and anchor not in anchors(linked):
                    problems.append(f"{where}: no heading #{anchor} in {path or name}")
        if name.endswith(".de.md"):
            english = name[: -len(".de.md")] + ".en.md"
            if english not in documents:
                problems.append(f"{name}: no {english}")
            elif outline(text) != outline(documents[english]):
                problems.append(f"{name} and {english} differ in their headings, tables or "
                                "examples")
    if not documents:
        problems.append(f"no documents in {folder}")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"{len(documents)} documents, their links and translations in order")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
