import copy
import pathlib
import re
import shutil
import unittest

from tools.config import generate_tables as generator

ROOT = pathlib.Path(__file__).resolve().parents[3]


def small_schema():
    return {
        "interfaces": [
            {"name": "IPart", "group": "g", "doc": "d", "extends": [], "members": [["power", "int"]]},
            {"name": "IWhole", "group": "g", "doc": "d", "extends": ["IPart"], "members": [["name", "string"]]},
        ],
        "tables": [
            {"name": "Parts", "group": "g", "doc": "d", "key": "ID", "interfaces": ["IWhole"],
             "columns": [["ID", "string", "key"], ["power", "int"], ["name", "string"], ["note", "bool", "noAccessor"]],
             "ids": ["first", "second"]},
        ],
    }


class SchemaTest(unittest.TestCase):
    def test_field_names_follow_the_letter_case_rule(self):
        for column, field in [("ID", "m_Id"), ("floatValue", "m_Floatvalue"), ("AttackDistance", "m_Attackdistance"),
                              ("w", "m_W"), ("iOSId", "m_Iosid")]:
            self.assertEqual(generator.field_name(column), field)

    def test_faults_in_a_schema_are_refused(self):
        def broken(change):
            schema = small_schema()
            change(schema["tables"][0])
            return schema

        cases = {
            "key not first": broken(lambda t: t["columns"].reverse()),
            "two columns, one field": broken(lambda t: t["columns"].append(["Power", "int"])),
            "unknown type": broken(lambda t: t["columns"].append(["x", "double"])),
            "repeated id": broken(lambda t: t["ids"].append("first")),
            "ids without a key": broken(lambda t: t.pop("key")),
            "interface member without accessor": broken(lambda t: t["columns"][1].append("noAccessor")),
            "interface member of another type": broken(lambda t: t["columns"].__setitem__(2, ["name", "int"])),
            "a keyword as a column": broken(lambda t: t["columns"].append(["delete", "int"])),
            "a row member as a column": broken(lambda t: t["columns"].append(["Columns", "int"])),
            "an id that is no name": broken(lambda t: t["ids"].append("third-row")),
        }
        generator.validate(small_schema())
        for name, schema in cases.items():
            with self.subTest(name), self.assertRaises(generator.SchemaError):
                generator.validate(schema)

    def test_the_schema_keeps_its_counts_and_spellings(self):
        schema = generator.load_schema()
        tables = {t["name"]: t for t in schema["tables"]}
        self.assertEqual(len(tables), 107)
        self.assertEqual(sum("ids" in t for t in tables.values()), 55)
        self.assertEqual(sum("key" in t for t in tables.values()), 64)
        self.assertEqual({n: len(tables[n]["ids"]) for n in ("RewardSets", "MissionChallengeConfig", "OfferConfig")},
                         {"RewardSets": 827, "MissionChallengeConfig": 217, "OfferConfig": 130})
        self.assertEqual(tables["AlienConfigs"]["key"], "rewa")
        self.assertIn("aliance", tables["BottomButtonsConfig"]["ids"])
        self.assertEqual(tables["GiftCodeConfig"]["ids"][0], "minCodeLenght")
        self.assertEqual([tables[n]["key"] for n in ("TutorialConfig", "DistrictCratesConfig", "OfferConfig")],
                         ["id", "Id", "ID"])
        self.assertEqual(tables["PlayerConstants"]["ids"][19], "bufferSendDelay")
        self.assertEqual(tables["MainOperationPackConfig"]["columns"], [])


class GeneratedClassesTest(unittest.TestCase):
    def setUp(self):
        if not shutil.which(generator.FORMATTER):
            self.skipTest(f"{generator.FORMATTER} is not installed")

    def test_the_committed_classes_are_the_schemas(self):
        self.assertEqual(generator.differences(generator.load_schema(), generator.OUTPUT), [])

    def test_a_row_reads_its_interface_members_through_overrides(self):
        files = generator.render(small_schema())
        header = files["g/Parts.h"]
        self.assertIn("class PartsRow : public Engine::Object, public IWhole {", header)
        self.assertIn("int32_t power() const override { return m_Power; }", header)
        self.assertIn("const std::string& ID() const { return Tarnwick::Core::TextOf(m_Id); }", header)
        self.assertNotIn("note()", header)
        self.assertIn("bool m_Note = false;", header)
        self.assertIn('.Bool("note", &PartsRow::m_Note)', header)
        self.assertIn("class Parts : public Tarnwick::Core::IndexedConfigurationOf<PartsRow, PartsIds> {", header)
        self.assertIn("class IWhole : public virtual IPart {", files["g/IWhole.h"])
        self.assertIn("KELVO_REGISTER(Parts);", files["g/Parts.cpp"])

    def test_the_hand_written_ads_table_matches_the_schema(self):
        ads = next(t for t in generator.load_schema()["tables"] if t["name"] == "AdsConfig")
        self.assertIs(ads.get("generate"), False)
        header = (generator.OUTPUT / "AdsConfig.h").read_text(encoding="utf-8")
        names = re.search(r"kIdNames\{(.*?)\};", header, re.S).group(1)
        self.assertEqual(re.findall(r'"(\w+)"', names), ads["ids"])
        columns = re.findall(r'\.?(Text|Float|Bool|Int|Long)\("(\w+)"', header)
        kinds = {"Text": "string", "Float": "float", "Bool": "bool", "Int": "int", "Long": "long"}
        self.assertEqual([[key, kinds[kind]] for kind, key in columns], [c[:2] for c in ads["columns"]])

    def test_stale_missing_and_extra_files_are_reported(self):
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            schema = small_schema()
            generator.write(schema, folder)
            self.assertEqual(generator.differences(schema, folder), [])
            changed = copy.deepcopy(schema)
            changed["tables"][0]["ids"].append("third")
            self.assertEqual(generator.differences(changed, folder), ["stale g/Parts.h"])
            (pathlib.Path(folder) / "g" / "Parts.cpp").unlink()
            stray = pathlib.Path(folder) / "g" / "Gone.h"
            stray.write_text(generator.BANNER + "#pragma once\n")
            self.assertEqual(generator.differences(schema, folder), ["missing g/Parts.cpp", "not in the schema g/Gone.h"])
            generator.write(schema, folder)
            self.assertFalse(stray.exists())
            self.assertEqual(generator.differences(schema, folder), [])


if __name__ == "__main__":
    unittest.main()
