from support import ContentTest


class DataTest(ContentTest):
    def test_records_take_after_templates_and_refer_by_id(self):
        self.write(
            "data/a.yaml",
            """
            templates:
              blade: {with: {power: 1}, flavorText: "$id!", pokerHands: [$(max(6, 4 * power)), 2, 3, [24, 1], 5, 6, 7, 8, 9, 10]}
            weapon:
              defaults: {type: sword}
              Weapon1: {like: blade, name: Edge, with: {power: 3}, texture: {rect: red, size: 4}}
            """,
        )
        self.write(
            "data/b.yaml",
            """
            bundle: fire
            character:
              imp: {name: no, type: 0000003000, weapon: Weapon1, uiSmall: [0, -4, 0.5, 1], spells: [""]}
            """,
        )
        self.build()
        weapon = self.deciphered("plist/weapons/Weapon1.plist")
        self.assertEqual((weapon["type"], weapon["flavorText"]), ("sword", "Weapon1!"))
        self.assertEqual(weapon["pokerHands"]["onePair"], {"damage": 12})
        self.assertEqual(weapon["pokerHands"]["straight"], {"damage": 24, "tier": 1})
        self.assertTrue((self.assets / weapon["texture"]).exists())
        self.assertFalse((self.assets / "plist/characters").exists())
        self.assertEqual(
            self.deciphered("../bundles/fire/plist/characters/imp.plist"),
            {
                "id": "imp",
                "name": "no",
                "type": "0000003000",
                "weapon": "plist/weapons/Weapon1.plist",
                "uiSmall": "0,-4,0.5,1",
                "spells": [""],
            },
        )

    def test_the_manifest_is_merged_and_lists_the_spells(self):
        self.write("data/a.yaml", "manifest: {Info: {chests: [a]}, Maps: {zone_bounds: [16]}}")
        self.write(
            "data/b.yaml",
            """
            manifest: {Info: {chests: [b]}}
            spell:
              Sort Suit: {description: Sorts., behavior: Custom, sc: 50, spriteFrameName: {rect: red, size: 4}}
            """,
        )
        self.build()
        manifest = self.deciphered("plist/manifest.plist")
        self.assertEqual(len(manifest), 7)
        self.assertEqual(manifest["Info"], {"chests": ["a", "b"]})
        self.assertEqual(manifest["Magic"], {"Sort Suit": {"file": "Sort Suit.plist", "sc": 50}})
        spell = self.deciphered("plist/spells/Sort Suit.plist")
        self.assertEqual((spell["name"], spell["spriteFrameName"]), ({"en": "Sort Suit"}, "Sort Suit.png"))

    def test_faults_name_their_line(self):
        self.assert_refused(
            "data/a.yaml",
            [
                ("bag:\n  B:\n    capacity: 1\n    levle: 2", "a.yaml:4: unknown key 'levle' (did you mean level?)"),
                ("bag:\n  B:\n    level: 2", "a.yaml:3: missing key 'capacity'"),
                ("bag:\n  B:\n    level: 2\n    capacity: 1.5", "a.yaml:4: expected a whole number"),
                ("bag:\n  B: {capacity: 1}\n  B: {capacity: 2}", "a.yaml:3: key 'B' is given twice"),
                ("bag:\n  B: {like: C}", "a.yaml:2: unknown template or record 'C'"),
                ("bag:\n  B: {like: B}", "a.yaml:2: 'B' takes after itself"),
                ("bag:\n  B: {capacity: $(1 / 0)}", "a.yaml:2: in $(1 / 0)"),
                ("bag:\n  B: {capacity: 1\n", "a.yaml:3: did not find expected"),
                ("bags: {}", "a.yaml:1: unknown kind of data 'bags'"),
                ("character:\n  c:\n    name: C\n    bag: Bag9", "a.yaml:4: unknown bag 'Bag9'"),
                ("character:\n  c:\n    name: C\n    textures: nobody.png", "a.yaml:4: unknown file 'nobody.png'"),
                (
                    "weapon:\n  W:\n    name: W\n    pokerHands: [1, 2, 3, 4, 5, 6, 7, 8, 9]",
                    "a.yaml:4: missing key 'fiveOfAKind'",
                ),
                ("ability:\n  a: {type: curze}", "a.yaml:2: unknown value 'curze'"),
            ],
        )


class StringsTest(ContentTest):
    def test_tables_merge_and_a_conflict_fails_only_the_check(self):
        self.write("strings/a.yaml", "btn_ok: OK\nprice: $4 <&>")
        self.write("strings/b.yaml", "btn_ok: OK\nbtn_no: No")
        self.build(code=self.folder)
        self.assertEqual(
            self.deciphered("plist/localizable/strings_en.plist"), {"btn_ok": "OK", "btn_no": "No", "price": "$4 <&>"}
        )
        self.write("strings/b.yaml", "btn_ok: Fine")
        self.build()
        self.assertRegex(self.faults(code=self.folder)[0], "b.yaml:1: string 'btn_ok' is already defined at .*a.yaml:1")

    def test_formats_must_take_what_the_game_passes(self):
        self.write("contract/a.yaml", "formats: {turn_format: [int, text]}")
        self.write("strings/a.yaml", "turn_format: '%02d%% of %s'")
        self.build()
        self.assert_refused(
            "strings/a.yaml",
            [
                (f"turn_format: '{text}'", "a.yaml:1: 'turn_format' is given (int, text)")
                for text in ("%s of %d", "%d", "%d %s 100%", "%d %s %n")
            ],
        )

    def test_the_check_finds_what_the_code_names(self):
        self.write("strings/a.yaml", "hello: Hello %s")
        self.write("art/a.yaml", "atlases: {a: {there: {rect: red, size: 2}}}")
        self.write("contract/a.yaml", "optional: [spare_*]")
        self.write(
            "../code/A.cpp",
            """
            // stringForKey("in_a_comment")
            use("there.png", "textures/a.plist", "spare_1.png", name + "glow.png", "frame%d.png");
            use("gone.png", "Gone.ccbi", ZVApp::stringForKey("helo"));
            stringWithFormat(ZVApp::stringForKey("hello").c_str(), join(a, ",", b));
            stringWithFormat(ZVApp::stringForKey("hello").c_str(), a, b);
            """,
        )
        self.assertCountEqual(
            [each.partition(" (")[0] for each in self.faults(code=self.folder / "code")],
            [
                "A.cpp:3: unknown frame 'gone.png'",
                "A.cpp:3: unknown file 'Gone.ccbi'",
                "A.cpp:3: unknown string 'helo'",
                "A.cpp:5: 'hello' takes 1 arguments but is given 2",
            ],
        )
