#!/usr/bin/python3
"""Prints what a translation file makes of a text, as the windows show it
(mnemonic marks dropped), so that a script can find the translated controls:

  translated.py TS-FILE CONTEXT SOURCE

An English run passes "-" as TS-FILE and gets SOURCE back. Fails when the
file has no finished translation of SOURCE in CONTEXT.
"""
import sys
import xml.etree.ElementTree as ET


def shown(text):
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def main():
    ts, context, source = sys.argv[1:4]
    if ts == "-":
        print(shown(source))
        return 0
    for ctx in ET.parse(ts).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") != source:
                continue
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                break
            print(shown(translation.text))
            return 0
    print(f"no translation of {source!r} in {context}", file=sys.stderr)
    return 1


sys.exit(main())
