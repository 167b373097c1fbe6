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
            "own ids and another's": broken(lambda t: t.update(idsOf="Parts")),
            "the ids of an unknown table": broken(lambda t: (t.pop("ids"), t.update(idsOf="Gone"))),
        }
        generator.validate(small_schema())
        for name, schema in cases.items():
            with self.subTest(name), self.assertRaises(generator.SchemaError):
                generator.validate(schema)

    def test_the_schema_keeps_its_counts_and_spellings(self):
        schema = generator.load_schema()
        tables = {t["name"]: t for t in schema["tables"]}
        self.assertEqual(len(tables), 108)
        self.assertEqual(sum("ids" in t or "idsOf" in t for t in tables.values()), 55)
        self.assertEqual(sum("key" in t for t in tables.values()), 65)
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

    def test_a_row_holds_its_interface_columns_through_the_interfaces_columns_class(self):
        files = generator.render(small_schema())
        header = files["g/Parts.h"]
        self.assertIn("class PartsRow : public Engine::Object, public WholeColumns {", header)
        # The key column comes first, so the interface's columns are named one by one, in sheet order.
        self.assertIn('columns.Text("ID", &PartsRow::m_Id)\n            .Int("power", &PartsRow::m_Power)', header)
        self.assertIn("const std::string& ID() const { return Tarnwick::Core::TextOf(m_Id); }", header)
        self.assertNotIn("power() const", header)
        self.assertNotIn("note()", header)
        self.assertIn("bool m_Note = false;", header)
        self.assertIn("class Parts : public Tarnwick::Core::IndexedConfigurationOf<PartsRow, PartsIds> {", header)
        whole = files["g/WholeColumns.h"]
        self.assertIn("class WholeColumns : public PartColumns, public virtual IWhole {", whole)
        self.assertIn("const std::string& name() const override { return Tarnwick::Core::TextOf(m_Name); }", whole)
        self.assertNotIn("AddColumns", whole)  # no sheet starts with these columns
        self.assertIn("int32_t power() const override { return m_Power; }", files["g/PartColumns.h"])
        self.assertIn("class IWhole : public virtual IPart {", files["g/IWhole.h"])
        self.assertIn("KELVO_REGISTER(Parts);", files["g/Parts.cpp"])

    def test_a_sheet_that_starts_with_its_interfaces_columns_adds_them_in_one_call(self):
        schema = small_schema()
        schema["tables"].append({"name": "Levels", "group": "g", "doc": "d", "interfaces": ["IWhole"],
                                 "columns": [["power", "int"], ["name", "string"], ["cost", "int"]]})
        files = generator.render(schema)
        self.assertIn("WholeColumns::AddColumns(columns);", files["g/Levels.h"])
        self.assertIn('columns.Int("cost", &LevelsRow::m_Cost);', files["g/Levels.h"])
        self.assertIn("PartColumns::AddColumns(columns);", files["g/WholeColumns.h"])

    def test_tables_of_the_same_columns_share_the_first_ones_row(self):
        schema = small_schema()
        twin = copy.deepcopy(schema["tables"][0])
        twin.update(name="Twins", ids=["only"])
        schema["tables"].append(twin)
        files = generator.render(schema)
        self.assertIn("using TwinsRow = PartsRow;", files["g/Twins.h"])
        self.assertIn('#include "game/model/tables/g/Parts.h"', files["g/Twins.h"])
        self.assertIn("and of `Twins`, whose columns are the same", files["g/Parts.h"])
        self.assertIn("IndexedConfigurationOf<TwinsRow, TwinsIds>", files["g/Twins.h"])

    def test_a_table_may_read_its_rows_by_another_tables_ids(self):
        schema = small_schema()
        twin = copy.deepcopy(schema["tables"][0])
        twin.pop("ids")
        twin.update(name="Twins", idsOf="Parts")
        schema["tables"].append(twin)
        generator.validate(schema)
        header = generator.render(schema)["g/Twins.h"]
        self.assertIn("IndexedConfigurationOf<TwinsRow, PartsIds>", header)
        self.assertIn("Twins() : IndexedConfigurationOf(Parts::kIdNames) {}", header)
        self.assertNotIn("enum class", header)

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
