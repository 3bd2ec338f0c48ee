"""Gives the labels that the scenes author themselves a Chinese text beside the English one.

Each listed element's `Text` moves onto two children, "Cn" and "Eng", and the element gets the adapter that shows the
build language's one: a `TextAdapter` when a row of the string table says the same thing, an `ObjectAdapter`
otherwise. Only those lines change: the rest of each file keeps its layout. Elements already split are left as they
are, so the script can be run again.

    python3 art/interface/bilingual_labels.py
"""

import json
import re
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"

# Element path: (Chinese, string table key or None).
LABELS = {
    "Scenes/GameScene.json": {
        "Canvas/MainMenu/Start/Label": ("开始游戏", "MainStart"),
        "Canvas/GameMenu/Lower/Next/Label": ("下一步", "Next"),
        "Canvas/GameMenu/Lower/CoverUp/Label": ("揭开", None),
    },
    "Scenes/FitmentScene.json": {
        "Canvas/MainSceneMenu/Title/Label": ("甜品小店", None),
        "Canvas/MainSceneMenu/Build/Caption": ("装修", None),
        "Canvas/MainSceneMenu/Start/Label": ("做蛋糕！", None),
        "Canvas/MainSceneMenu/VipCard/Title": ("贵宾来啦！", None),
        "Canvas/MainSceneMenu/VipCard/Hint": ("做一个豪华蛋糕，赢取丰厚奖励", None),
        "Canvas/MainSceneMenu/VipCard/Watch/Label": ("马上做", None),
        "Canvas/MainSceneMenu/VipCard/Skip/Label": ("稍后", None),
        "Canvas/BuildChoosePanel/Tray/Card/Ribbon/Label": ("装扮你的小店", None),
        "Canvas/BuildChoosePanel/Start/Label": ("做蛋糕！", None),
        "Canvas/SettingMenu/Content/Ribbon/Label": ("设置", None),
        "Canvas/SettingMenu/Content/Music/Label": ("音乐", None),
        "Canvas/SettingMenu/Content/Sound/Label": ("音效", None),
        "Canvas/SettingMenu/Content/Vibration/Label": ("振动", None),
        "Canvas/SettingMenu/Content/Music/Switch/On/Text": ("开", None),
        "Canvas/SettingMenu/Content/Music/Switch/Off/Text": ("关", None),
        "Canvas/SettingMenu/Content/Sound/Switch/On/Text": ("开", None),
        "Canvas/SettingMenu/Content/Sound/Switch/Off/Text": ("关", None),
        "Canvas/SettingMenu/Content/Vibration/Switch/On/Text": ("开", None),
        "Canvas/SettingMenu/Content/Vibration/Switch/Off/Text": ("关", None),
        "Canvas/SettingMenu/Content/Privacy/Label": ("隐私政策", None),
        "Canvas/SettingMenu/Content/Follow": ("关注我们", None),
        "Canvas/EmailFeedBackMenu/Content/Title": ("给我们写信", None),
        "Canvas/EmailFeedBackMenu/Content/Send/Label": ("写邮件", None),
        "Canvas/VIPLevelChoosePanel/Content/Ribbon/Label": ("贵宾订单", None),
        "Canvas/VIPLevelChoosePanel/Content/GetVIPLevel/Label": ("马上做", None),
        "Canvas/VIPLevelChoosePanel/Content/Next/Label": ("不用了", None),
    },
    "Desktop/QuitCard.json": {
        "QuitCard/Content/Ribbon/Title": ("要走了吗？", None),
        "QuitCard/Content/Message": ("先离开小店一会儿？", None),
        "QuitCard/Content/Yes/Label": ("退出", None),
        "QuitCard/Content/No/Label": ("留下", None),
    },
    "Prefabs/ItemBarEntry.json": {
        "ItemBarEntry/Video/Free": (None, "Free"),
    },
    "Prefabs/Room/BuildOffer.json": {
        "BuildOffer/Video/Free": (None, "Free"),
    },
}


class Member:
    """Where a member of a JSON object lies in the file's text."""

    def __init__(self, start, end, value):
        self.start, self.end, self.value = start, end, value


def scan(source, at=0):
    """Reads the value at `at`; returns it, as plain values and for objects a dict of `Member`s, and where it ends."""
    at = skip(source, at)
    if source[at] == "{":
        members, at = {}, skip(source, at + 1)
        while source[at] != "}":
            key, at = scan(source, at)
            value, end = scan(source, skip(source, at) + 1)
            members[key] = Member(keystart(source, at), end, value)
            at = skip(source, end)
            at = skip(source, at + 1) if source[at] == "," else at
        return members, at + 1
    if source[at] == "[":
        items, at = [], skip(source, at + 1)
        while source[at] != "]":
            item, at = scan(source, at)
            items.append(item)
            at = skip(source, at)
            at = skip(source, at + 1) if source[at] == "," else at
        return items, at + 1
    value, end = json.JSONDecoder().raw_decode(source, at)
    return value, end


def skip(source, at):
    while source[at].isspace():
        at += 1
    return at


def keystart(source, after):
    """The opening quote of the key that ends just before `after`."""
    return source.rindex('"', 0, source.rindex('"', 0, after))


def find(objects, names):
    for element in objects:
        if isinstance(element, dict) and "name" in element and element["name"].value == names[0]:
            if len(names) == 1:
                return element
            return find(element["children"].value if "children" in element else [], names[1:])
    return None


def indent_of(source, at):
    return at - source.rindex("\n", 0, at) - 1


def child(name, text, pad):
    """A child that fills its parent and holds `text`, the label's own text block with its lines moved in two levels."""
    inner = pad + " "
    return (f'{pad}{{\n{inner}"name": "{name}",\n{inner}"RectTransform": {{\n'
            f'{inner} "anchorMin": [0, 0],\n{inner} "anchorMax": [1, 1],\n{inner} "sizeDelta": [0, 0]\n{inner}}},\n'
            f'{inner}"Text": {text}\n{pad}}}')


def split(source, element, chinese, key):
    """The element's text with its `Text` moved onto two children, and its adapter."""
    member = element["Text"]
    block = source[member.start:member.end]
    block = block[block.index("{"):].replace("\n", "\n  ")

    def say(text):
        return re.sub(r'"text": *"(?:[^"\\]|\\.)*"', lambda _: '"text": ' + json.dumps(text, ensure_ascii=False), block,
                      count=1)

    pad = " " * indent_of(source, member.start)
    if key:
        adapter = f'"TextAdapter": {{\n{pad} "m_key": "{key}",\n{pad} "TextCn": "Cn",\n{pad} "TextEng": "Eng"\n{pad}}}'
        native, english = say(""), say("")
    else:
        adapter = f'"ObjectAdapter": {{\n{pad} "objectCn": "Cn",\n{pad} "objectEng": "Eng"\n{pad}}}'
        native, english = say(chinese), block
    children = ",\n".join([child("Cn", native, pad + " "), child("Eng", english, pad + " ")])
    return f'{adapter},\n{pad}"children": [\n{children}\n{pad}]', member.start, member.end


def main():
    for file, labels in LABELS.items():
        where = CONTENT / file
        source = where.read_text(encoding="utf-8")
        document, _ = scan(source)
        roots = document["objects"].value if "objects" in document else [document]
        edits = []
        for path, (chinese, key) in labels.items():
            element = find(roots, path.split("/"))
            if element is None:
                raise SystemExit(f"{file}: no element {path}")
            if "Text" in element:
                if "children" in element:
                    raise SystemExit(f"{file}: {path} has children already")
                edits.append(split(source, element, chinese, key))
        for text, start, end in sorted(edits, key=lambda edit: -edit[1]):
            source = source[:start] + text + source[end:]
        json.loads(source)
        where.write_text(source, encoding="utf-8")


if __name__ == "__main__":
    main()
