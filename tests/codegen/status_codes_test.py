#!/usr/bin/env python3
"""The status-code reference's generator, on small trees of its inputs: a code raised or declared
without a text stops it with its file and line, and a number that only a comment or a text holds
is no code."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR = sys.argv.pop(1)

TEXTS = """constexpr tText descriptions[] = {
    {-300001,
     "A list cannot be expanded.\\n"
     "Name the items one by one."},
    {-200604, "A required output pointer is NULL.\\n" "Pass the address of a variable."},
};
"""
CODES = "enum : int32 {\n  kMalformedNameList = -300001,  // a list\n"


class Generator(unittest.TestCase):
    def run_generator(self, source, codes=CODES):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "src").mkdir()
        (folder / "src" / "unit.cpp").write_text(source)
        (folder / "texts.cpp").write_text(TEXTS)
        (folder / "codes.h").write_text(codes)
        result = subprocess.run(
            [sys.executable, GENERATOR, "--texts", folder / "texts.cpp", "--codes",
             folder / "codes.h", "--sources", folder / "src", "--output", folder / "out"],
            capture_output=True, text=True)
        reference = folder / "out" / "status-codes.md"
        return result, reference.read_text() if reference.exists() else ""

    def test_refusals(self):
        cases = [  # source, codes.h, what the refusal names
            ("void f() {\n  raise(status, -200999);\n}\n", CODES, "unit.cpp:2: status code -200999"),
            ("int32 code = 200077;\n", CODES, "unit.cpp:1: status code 200077"),
            ("", CODES + "  kNew = -300002,\n", "kNew (-300002) has no text"),
        ]
        for source, codes, named in cases:
            with self.subTest(named=named):
                result, reference = self.run_generator(source, codes)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(named, result.stderr)
                self.assertEqual(reference, "")

    def test_reference(self):
        source = ('// -200999 is named here only\nconst char* t = "-200998";\n'
                  "int32 samples = 100000, code = -200604;\n")
        result, reference = self.run_generator(source)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("| -300001 | kMalformedNameList | A list cannot be expanded. "
                      "| Name the items one by one. |", reference)
        self.assertIn("| -200604 |  | A required output pointer is NULL. "
                      "| Pass the address of a variable. |", reference)
        self.assertLess(reference.index("| -200604 "), reference.index("| -300001 "))


if __name__ == "__main__":
    unittest.main()
