import unittest

from support import KIT, ContentTest


class ParticleTest(ContentTest):
    kit = (*KIT, "art/particles.yaml", "particles/presets.yaml")

    def test_an_effect_changes_its_presets_and_its_budget_follows(self):
        self.write(
            "particles/a.yaml",
            """
            effects:
              Plain: {like: burst}
              Changed: {like: Plain, wave: null, sparks: {burst: 2}, drizzle: {rate: 10, life: [1, 3]}}
            """,
        )
        self.build()
        budgets = self.deciphered("plist/manifest.plist")["Particles"]
        # Each emitter has one particle to spare.
        self.assertEqual((budgets["Plain"], budgets["Changed"]), (24 + 3, 1 + 2 + 30 + 3))
        self.assertNotIn(b"particle_ring", (self.assets / "particles/Changed.psb").read_bytes())

    def test_faults_name_their_line(self):
        self.assert_refused(
            "particles/a.yaml",
            [
                ("effects:\n  A:\n    one: {rate: 1, sped: 2}", "a.yaml:3: unknown key 'sped'"),
                ("effects:\n  A:\n    one: {rate: 1, look: fog}", "a.yaml:3: unknown frame 'particle_fog.png'"),
                ("effects:\n  A:\n    one: {rate: 1, life: 0}", "a.yaml:3: life must be above 0"),
                ("effects:\n  A:\n    one: {rate: 5000}", "a.yaml:2: 'A' needs 5001 particles"),
                ("effects:\n  A: {like: brust}", "a.yaml:2: unknown template or record 'brust'"),
            ],
        )


if __name__ == "__main__":
    unittest.main()
