from support import KIT, SCENE_KIT, ContentTest


def members(node):
    found = {node["member"]: node} if "member" in node else {}
    for child in node["children"]:
        found.update(members(child))
    return found


class SceneTest(ContentTest):
    kit = KIT + SCENE_KIT

    def setUp(self):
        super().setUp()
        self.write("strings/a.yaml", "btn_ok: OK\nheader: Hello")

    def test_a_popup_from_the_kit(self):
        self.write(
            "scenes/Hello.yaml",
            """
            size: 100%
            children:
              - popup: [500, 400]
                id: m_panel
                title: header
                titleId: m_title
                close: m_close
                children:
                  - {sprite: {rect: red, size: [40, 20]}, id: m_own, size: 80, from: top-left, at: [30, -30]}
                  - row: 200
                    children:
                      - {button: green, repeat: 2, id: m_button$i, label: btn_ok, labelId: m_label$i, events: [down, up]}
              - {node: m_bar, from: top, at: [0, -20], size: [100%, 40]}
            """,
        )
        self.build()
        root = self.scene("Hello")["root"]
        nodes = members(root)
        self.assertEqual(root["class"], "Hello")
        self.assertEqual(nodes["m_title"]["properties"]["string"], "Hello")
        self.assertEqual(nodes["m_close"]["selectors"], [{"name": "buttonPressed", "events": 32}])
        self.assertEqual(nodes["m_button1"]["selectors"][0]["events"], 33)
        self.assertEqual(
            [nodes[f"m_button{index}"]["properties"]["position"] for index in (0, 1)], [[-100, 0], [100, 0]]
        )
        self.assertEqual(nodes["m_label0"]["properties"]["position"], [110, 38])
        own = nodes["m_own"]["properties"]
        self.assertEqual((own["position"], own["scale"]), ([30, 370], 2))
        self.assertIn(own["displayFrame"][1], (self.assets / own["displayFrame"][0]).read_text())
        self.assertEqual(nodes["m_bar"]["properties"]["contentSize"], ["100%", 40])
        self.assertEqual(nodes["m_bar"]["properties"]["position"], ["50%", "100%-20"])

    def test_skins_nesting_and_timelines(self):
        self.write("art/a.yaml", "atlases:\n  ui_battle_$i: {repeat: [forest, fire], frame_top: {rect: red, size: 4}}")
        self.write("scenes/Inner.yaml", "with: {mode: 0}\ncustom: {displayMode: $mode}")
        self.write("scenes/Other.yaml", "like: Inner\nwith: {mode: 1}")
        self.write(
            "scenes/Outer.yaml",
            """
            timelines: {idle: {duration: 2, loop: true, autoplay: true}}
            children:
              - {sprite: frame_top, id: m_top}
              - scene: Inner
                id: m_inner
                animate: {enter: {opacity: {0.5: 255, 0: 0, ease: sineOut}}}
            """,
        )
        self.build()
        scene = self.scene("Outer")
        nodes = members(scene["root"])
        self.assertEqual(nodes["m_top"]["class"], "SkinnedSprite")
        self.assertEqual(nodes["m_inner"]["properties"]["file"], "Inner.ccbi")
        self.assertEqual(
            [(key["time"], key["value"]) for key in nodes["m_inner"]["tracks"]["enter"]["opacity"]],
            [(0, 0), (0.5, 255)],
        )
        self.assertEqual(
            scene["timelines"], [{"name": "enter", "duration": 0.5}, {"name": "idle", "duration": 2, "next": "idle"}]
        )
        self.assertEqual(scene["autoplay"], "idle")
        other = self.scene("Other")["root"]
        self.assertEqual((other["class"], other["custom"]), ("Other", {"displayMode": 1}))

    def test_the_kits_text_on_night_and_wood_is_in_the_looks_colours(self):
        # The look's text is white or a stop of its ramps: ink, gold, steel, wood, parchment, night, green, blue, red,
        # fire, violet and felt.
        look = {
            "ffffff", "1b1226", "3a2416", "fff1b0", "f2bd45", "a8681c", "b9c7d8", "62718c", "5a3a2a", "33201c",
            "fbf0d4", "e6cd9c", "3a2a58", "1d1533", "b6f06a", "4ea832", "2d7426", "bfeaff", "4aa5f0", "2554b0",
            "ff9a7a", "e0392f", "8e1a22", "fff0a0", "ff9330", "c22a1c", "f3c4ff", "b05cf0", "5a28a8", "2f8a5a",
            "14503c", "08231f",
        }
        self.write(
            "scenes/Night.yaml",
            "children:\n  - {text: a, id: m_light, style: light}\n  - {text: b, id: m_dim, style: dim}",
        )
        self.build()
        nodes = members(self.scene("Night")["root"])
        for member in ("m_light", "m_dim"):
            with self.subTest(member):
                colour = "".join(f"{channel:02x}" for channel in nodes[member]["properties"]["color"])
                self.assertIn(colour, look)

    def test_faults_name_their_line(self):
        self.assert_refused(
            "scenes/A.yaml",
            [
                (f"children:\n  - node: m_a\n  - {text}", f"A.yaml:{expected}")
                for text, expected in [
                    ("sprite: curency_sc", "3: unknown frame 'curency_sc' (did you mean currency_sc"),
                    ("{button: green, label: btn_okay}", "3: unknown string 'btn_okay'"),
                    ("{popup: [400, 300], title: haeder}", "3: unknown string 'haeder'"),
                    ("{popup: [400, 300], titel: header}", "3: unknown key 'titel'"),
                    ("panel: stone", "3: unknown frame 'panel_stone'"),
                    ("{text: a, font: 31}", "3: unknown font '31'"),
                    ("{text: a, opacity: 0.5}", "3: a node's opacity runs from 0 to 255"),
                    ("{text: $who}", "3: unknown variable 'who'"),
                    ("{sprite: locked, from: top}", "3: a share or an edge of the parent"),
                    ("sprit: locked", "3: unknown kind of node 'sprit'"),
                    ("node: m_a", "3: the member 'm_a' is given twice"),
                    ("scene: B", "3: unknown scene 'B'"),
                    ("scene: A", "1: a scene nests itself"),
                ]
            ],
        )
        self.write("scenes/A.yaml", "children:\n  - {node: , class: Wodget}")
        self.write("../code/A.h", "class A : public Node {};\nclass Wodget;")
        self.assertEqual(self.faults(code=self.folder / "code"), ["A.yaml:2: the game has no class 'Wodget'"])
