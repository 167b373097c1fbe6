import contextlib
import io
import pathlib
import tempfile
import unittest

from tools.text import missing_ids

LANGUAGES = """<LanguagesDefinitions><languages>
  <Language name="en"><textFile key="text/en.txt"/></Language>
  <Language name="de"><textFile key="text/de.txt"/></Language>
  <Language name="fr"><textFile key="text/fr.txt"/></Language>
</languages></LanguagesDefinitions>"""
CRITICAL = """<CriticalLocalizations><localizations>
  <Localization><id>ID_Ok</id><localizations><text key="en" value="OK"/><text key="de" value="OK"/></localizations>
  </Localization>
  <Localization><id>ID_Ok</id><localizations><text key="fr" value="OK"/></localizations></Localization>
</localizations></CriticalLocalizations>"""


class MissingIdsTest(unittest.TestCase):
    def test_parse_follows_the_game(self):
        entries = missing_ids.parse_translations("# c\r\nA = 1 = 2\rB = \nC=3\nA = again")
        self.assertEqual(entries, {"A": "again", "B": ""})

    def test_lists_ids_and_critical_texts_a_language_lacks(self):
        with tempfile.TemporaryDirectory() as folder:
            content = pathlib.Path(folder)
            (content / "definitions" / "Language").mkdir(parents=True)
            (content / "text").mkdir()
            (content / "remote" / "text").mkdir(parents=True)
            (content / "definitions" / "Language" / "Languages.xml").write_text(LANGUAGES)
            (content / "definitions" / "Language" / "Critical Localization.xml").write_text(CRITICAL)
            (content / "text" / "en.txt").write_text("ID_A = a\nID_B = b\n")
            (content / "remote" / "text" / "de.txt").write_text("ID_A = a\nID_B = b\nID_Extra = x\n")
            self.assertEqual(missing_ids.find_missing(content),
                             {"fr": ["(no translation file)", "ID_A", "ID_B", "ID_Ok"]})
            (content / "remote" / "text" / "de.txt").write_text("ID_A = a\n")
            self.assertEqual(missing_ids.find_missing(content)["de"], ["ID_B"])

    def test_help_and_a_folder_without_languages_end_with_the_usage(self):
        for argv, code in ((["missing_ids.py", "--help"], 0), (["missing_ids.py", "/nonexistent"], 2)):
            with self.subTest(argv=argv), contextlib.redirect_stdout(io.StringIO()) as out, \
                    contextlib.redirect_stderr(io.StringIO()) as err:
                with self.assertRaises(SystemExit) as ended:
                    missing_ids.main(argv)
                self.assertEqual(ended.exception.code, code)
                self.assertIn("usage: missing_ids.py", out.getvalue() + err.getvalue())

    def test_the_game_content_is_complete(self):
        content = pathlib.Path(__file__).resolve().parents[3] / "content"
        self.assertEqual(missing_ids.find_missing(content), {})


if __name__ == "__main__":
    unittest.main()
