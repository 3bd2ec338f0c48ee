"""Gives the labels that the scenes author themselves a Chinese text beside the English one.

Each listed element's `Text` moves onto two children, "Cn" and "Eng", and the element gets the adapter that shows the
build language's one: a `TextAdapter` when a row of the string table says the same thing, an `ObjectAdapter`
otherwise. Elements already split are left as they are, so the script can be run again.

    python3 art/interface/bilingual_labels.py
"""

import copy
import json
import re
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"

# Element path: (Chinese, string table key or None).
LABELS = {
    "Scenes/GameScene.json": {
        "Canvas/MainMenu/Start/Label": ("开始游戏", "MainStart"),
        "Canvas/GameMenu/Next/Label": ("下一步", "Next"),
        "Canvas/GameMenu/CoverUp/Label": ("揭开", None),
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


def stretched():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0.0, 0.0]}


def split(element, chinese, key):
    text = element.pop("Text")
    english = copy.deepcopy(text)
    english["text"] = "" if key else text["text"]
    native = copy.deepcopy(text)
    native["text"] = "" if key else chinese
    if key:
        element["TextAdapter"] = {"m_key": key, "TextCn": "Cn", "TextEng": "Eng"}
    else:
        element["ObjectAdapter"] = {"objectCn": "Cn", "objectEng": "Eng"}
    element.setdefault("children", []).extend([
        {"name": "Cn", "RectTransform": stretched(), "Text": native},
        {"name": "Eng", "RectTransform": stretched(), "Text": english},
    ])


def find(objects, path):
    names = path.split("/")
    for element in objects:
        if element.get("name") == names[0]:
            if len(names) == 1:
                return element
            return find(element.get("children", []), "/".join(names[1:]))
    return None


def dump(value, inline_lists, depth=0):
    """Writes JSON the way the scene files are laid out: one space a level, short number lists on one line where the
    file keeps them so."""
    pad, inner = " " * depth, " " * (depth + 1)
    if isinstance(value, dict) and value:
        items = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {dump(v, inline_lists, depth + 1)}"
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value:
        if inline_lists and not any(isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in value) + "]"
        return "[\n" + ",\n".join(inner + dump(v, inline_lists, depth + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def main():
    for file, labels in LABELS.items():
        where = CONTENT / file
        source = where.read_text(encoding="utf-8")
        document = json.loads(source)
        roots = document["objects"] if "objects" in document else [document]
        for path, (chinese, key) in labels.items():
            element = find(roots, path)
            if element is None:
                raise SystemExit(f"{file}: no element {path}")
            if "Text" in element:
                split(element, chinese, key)
        inline_lists = re.search(r": \[[^\n\]]+\]", source) is not None
        where.write_text(dump(document, inline_lists) + "\n" * source.endswith("\n"), encoding="utf-8")


if __name__ == "__main__":
    main()
