import pathlib
import tempfile
import unittest

from tools.config import configurations_data as record

SETTINGS = {"environment": "LOCAL", "version": "1.2.0"}


class ConfigurationsDataTest(unittest.TestCase):
    def test_only_a_changed_or_new_sheet_takes_a_new_version(self):
        first = record.updated_record(None, {"A": "a1", "B": "b1"}, SETTINGS, 100)
        self.assertEqual((first["sheets"], first["timestamp"], first["variant"]), ({"A": 100, "B": 100}, 100, "base"))
        second = record.updated_record(first, {"A": "a1", "B": "b2", "C": "c1"}, SETTINGS, 250)
        self.assertEqual(second["sheets"], {"A": 100, "B": 250, "C": 250})
        self.assertEqual(second["timestamp"], 250)
        third = record.updated_record(second, {"A": "a1"}, SETTINGS, 300)
        self.assertEqual((third["sheets"], third["timestamp"]), ({"A": 100}, 100))
        self.assertEqual(record.problems(third, {"A": "a1"}, SETTINGS), [])

    def test_a_stale_record_is_reported(self):
        current = record.updated_record(None, {"A": "a1", "B": "b1"}, SETTINGS, 100)
        cases = {
            "an edited sheet": ({"A": "a2", "B": "b1"}, SETTINGS, "the sheet A changed since"),
            "a new sheet": ({"A": "a1", "B": "b1", "C": "c1"}, SETTINGS, "the sheet C changed since"),
            "a removed sheet": ({"A": "a1"}, SETTINGS, "it lists B, which is no sheet"),
            "another environment": ({"A": "a1", "B": "b1"}, dict(SETTINGS, environment="PROD"),
                                    "its environment is 'LOCAL', the build's is 'PROD'"),
            "another client": ({"A": "a1", "B": "b1"}, dict(SETTINGS, version="2.0.0"),
                               "its version is '1.2.0', the build's is '2.0.0'"),
        }
        for name, (digests, settings, problem) in cases.items():
            with self.subTest(name):
                self.assertEqual(record.problems(current, digests, settings), [problem])
        self.assertEqual(record.problems(None, {}, SETTINGS), ["ConfigurationsData.json is missing"])

    def test_the_build_settings_come_from_the_content(self):
        with tempfile.TemporaryDirectory() as folder:
            content = pathlib.Path(folder)
            self.assertEqual(record.build_settings(content),
                             {"environment": record.DEFAULT_ENVIRONMENT, "version": record.DEFAULT_VERSION})
            (content / "a.xml").write_text('<Prefab><Object><ServerModule><enviroment name="STAGE" url="x"/>'
                                           '<clientVersion version="3.1"/></ServerModule></Object></Prefab>')
            self.assertEqual(record.build_settings(content), {"environment": "STAGE", "version": "3.1"})
            (content / "b.xml").write_text('<ServerEnviroment name="PROD"/>')
            with self.assertRaises(record.RecordError):
                record.build_settings(content)

    def test_the_committed_record_is_current(self):
        content = record.CONTENT
        path = content / record.SHEETS / record.RECORD_NAME
        found = record.problems(record.read_record(path), record.sheet_digests(content), record.build_settings(content))
        self.assertEqual(found, [])
        self.assertNotIn("MainOperationPackConfig", record.read_record(path)["sheets"])


if __name__ == "__main__":
    unittest.main()
