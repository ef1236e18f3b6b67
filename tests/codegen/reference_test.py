#!/usr/bin/env python3
"""The attribute reference: each attribute's default on the simulated devices, with an
enumeration's by its constant, the values the devices accept and its unit, as the catalogue, the
accepted values, the counter kinds' bounds, what judged.tsv says and the public headers give
them; and a row of accepted values that names what is no attribute kept by the devices, or no
public constant, or an attribute that a counter kind bounds, a counter kind's choice without a
row, an int32 setting without one, and a row of judged.tsv that names no such attribute or one
that accepted.tsv judges, stop the generator."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR = pathlib.Path(sys.argv.pop(1))
CODEGEN = GENERATOR.parent
HEADERS = [CODEGEN.parent / "include" / name for name in ("ulvix.h", "ulvix_services.h")]
ACCEPTED = (CODEGEN / "accepted.tsv").read_text(encoding="utf-8")
JUDGED = (CODEGEN / "judged.tsv").read_text(encoding="utf-8")


class Reference(unittest.TestCase):
    def generate(self, accepted, judged=JUDGED):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "accepted.tsv").write_text(accepted, encoding="utf-8")
        (folder / "judged.tsv").write_text(judged, encoding="utf-8")
        result = subprocess.run(
            [sys.executable, GENERATOR, "--catalogue", CODEGEN / "catalogue", "--accepted",
             folder / "accepted.tsv", "--judged", folder / "judged.tsv", "--constants", *HEADERS,
             "--channel-tables",
             *sorted((CODEGEN / "channels").glob("*.tsv")), "--output", folder / "out"],
            capture_output=True, text=True)
        reference = folder / "out" / "attributes.md"
        return result, reference.read_text(encoding="utf-8") if reference.exists() else ""

    def test_entries(self):
        result, reference = self.generate(ACCEPTED)
        self.assertEqual(result.returncode, 0, result.stderr)
        entries = {line.split(" | ")[0][2:]: line for line in reference.splitlines()
                   if line.startswith("| ")}
        cases = {  # attribute: its entry
            "AIMin": "| AIMin | 0x17DE | float64 | Get Set Reset | channel | -10.0 | -10 to 10 "
                     "(a voltage measurement; a sensor takes any finite range) |  | Chan |",
            "SampQuantSampMode": "| SampQuantSampMode | 0x1300 | int32 | Get Set Reset | task "
                                 "| Ulvix_Val_FiniteSamples | Ulvix_Val_FiniteSamples, "
                                 "Ulvix_Val_ContinuousSamples, Ulvix_Val_HWTimedSinglePoint |  "
                                 "| Timing |",
            "AITermCfg": "| AITermCfg | 0x1097 | int32 | Get Set Reset | channel | Ulvix_Val_RSE "
                         "| Ulvix_Val_RSE, Ulvix_Val_NRSE, Ulvix_Val_Diff, Ulvix_Val_PseudoDiff "
                         "|  | Chan |",
            "SampClkRate": "| SampClkRate | 0x1344 | float64 | Get Set Reset | task | 1000 "
                           "| 0.1 to 1000000 | hertz | Timing |",
            # a counter kind's choice, judged by its row of accepted values
            "CIFreqMeasMeth": "| CIFreqMeasMeth | 0x144 | int32 | Get Set Reset | channel "
                              "| Ulvix_Val_OneCounter | Ulvix_Val_OneCounter, "
                              "Ulvix_Val_TwoCountersFast, Ulvix_Val_TwoCountersWide |  | Chan |",
            # every value that the timing functions give it, the default among them
            "SampTimingType": "| SampTimingType | 0x1347 | int32 | Get Set Reset | task "
                              "| Ulvix_Val_Timing_OnDemand | Ulvix_Val_Timing_SampleClock, "
                              "Ulvix_Val_Timing_OnDemand, Ulvix_Val_Timing_Handshake, "
                              "Ulvix_Val_Timing_Implicit, Ulvix_Val_Timing_ChangeDetection, "
                              "Ulvix_Val_Timing_BurstHandshake, "
                              "Ulvix_Val_Timing_PipelinedSampleClock |  | Timing |",
            # a counter kind's bounds, from the channel kinds' tables, closed or open above
            "COPulseFreq": "| COPulseFreq | 0x1178 | float64 | Get Set Reset | channel | 50.0 "
                           "| 1e-3 to 1e7 | hertz | Chan |",
            "COPulseDutyCyc": "| COPulseDutyCyc | 0x1176 | float64 | Get Set Reset | channel "
                              "| 0.5 | 1e-6 to 0.999999 |  | Chan |",
            "CIFreqDiv": "| CIFreqDiv | 0x147 | uInt32 | Get Set Reset | channel | 4 | at least 1 "
                         "|  | Chan |",
            # judged by the task's other settings, and chosen while it is not set
            "BufInputBufSize": "| BufInputBufSize | 0x186C | uInt32 | Get Set Reset | task "
                               "| chosen while it is not set: with a sample clock a second of "
                               "samples, at least 10000, or a continuous run's samples per "
                               "channel when more; 0 without a clock | 1 to 4294967295 with a "
                               "sample clock; without one any, 0 for no buffer "
                               "| samples per channel | Buffer |",
            "SampQuantSampPerChan": "| SampQuantSampPerChan | 0x1310 | uInt64 | Get Set Reset "
                                    "| task | 1000 | at least 1 for finite samples; any for "
                                    "continuous ones | samples per channel | Timing |",
            # a name of a terminal, which the notes list
            "CICtrTimebaseSrc": "| CICtrTimebaseSrc | 0x143 | string | Get Set Reset | channel "
                                "| \"\" | a terminal of the channel's or the task's device, or "
                                "empty for the default (docs/simulator.md, Terminals) |  | Chan |",
            # a number's range: closed below, open below, with one value besides, or any finite
            "ReadSleepTime": "| ReadSleepTime | 0x22B0 | float64 | Get Set Reset | task | 0 "
                             "| at least 0 | seconds | Read |",
            "CICtrTimebaseRate": "| CICtrTimebaseRate | 0x18B2 | float64 | Get Set Reset "
                                 "| channel | 20000000.0 | above 0 | hertz | Chan |",
            "WatchdogTimeout": "| WatchdogTimeout | 0x21A9 | float64 | Get Set Reset | task "
                               "| -1.0 | at least 0, or -1 | seconds | Watchdog |",
            "AnlgEdgeStartTrigLvl": "| AnlgEdgeStartTrigLvl | 0x1396 | float64 | Get Set Reset "
                                    "| task | 0 | any finite number |  | Trig |",
            # the devices compute it: no default
            "DevAIMinRate": "| DevAIMinRate | 0x298E | float64 | Get | device |  |  |  | "
                            "Device |",
        }
        for name, entry in cases.items():
            with self.subTest(attribute=name):
                self.assertEqual(entries.get(name), entry)

    def test_refusals(self):
        cases = [  # a row of accepted values, what the refusal says
            ("rate\tSampClkRates\t0.1 to 10\t-\n", "accepted.tsv:1: SampClkRates is no attribute"),
            ("kinds\tDevAIMinRate\t0 to 1\t-\n", "accepted.tsv:1: DevAIMinRate is no attribute"),
            ("configs\tAITermCfg\tUlvix_Val_RSE Ulvix_Val_Differential\t-\n",
             "accepted.tsv:1: 'Ulvix_Val_RSE Ulvix_Val_Differential' is neither"),
            ("configs\tAITermCfg\tUlvix_Val_RSE\n", "accepted.tsv:1: 3 columns, expected 4"),
            ("pulses\tCOPulseFreq\t1 to 2\t-\n",
             "COPulseFreq: bounded by COPulseChanFreq freq and by accepted.tsv"),
            ("rate\tSampClkRate\t0.1 to 10\t-\n",
             "CIFreqChan units: CIFreqUnits has no accepted values in accepted.tsv"),
            ("".join(line for line in ACCEPTED.splitlines(True) if not line.startswith("wait")),
             "no accepted values in accepted.tsv: ReadWaitMode WriteWaitMode"),
            ("".join(line for line in ACCEPTED.splitlines(True) if not line.startswith("seconds")),
             "CIVelocityMeasTime DOOvercurrentReenablePeriod ExportedAdvTrigPulseWidth"),
            ("rate\tSampClkRate\tabove x\t-\n", "accepted.tsv:1: 'above x' is neither"),
        ]
        for row, refusal in cases:
            with self.subTest(row=row):
                result, reference = self.generate(row)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(refusal, result.stderr)
                self.assertEqual(reference, "")
        judged = [  # a row of judged.tsv, what the refusal says
            ("BufInputBufSize\tchosen\n", "judged.tsv:1: 2 columns, expected 3"),
            ("DevAIMinRate\t-\t0 to 1\n", "judged.tsv:1: DevAIMinRate is no attribute"),
            ("SampClkRate\t-\tany\n",
             "judged.tsv:1: SampClkRate has accepted values in accepted.tsv too"),
        ]
        for row, refusal in judged:
            with self.subTest(row=row):
                result, reference = self.generate(ACCEPTED, row)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(refusal, result.stderr)
                self.assertEqual(reference, "")


if __name__ == "__main__":
    unittest.main()
