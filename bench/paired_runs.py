#!/usr/bin/env python3
"""Times two commands as whole processes, in turn (A B A B ...), and prints the median CPU
(user + system) and wall time of each and the medians of the ratios A/B taken pair by pair,
so that a machine whose speed drifts during the runs moves both alike.

    paired_runs.py [--runs 21] [--warmup 1] [--label A_LABEL B_LABEL] -- 'COMMAND A' 'COMMAND B'

Each command is one string split as a shell splits words (no shell runs it); its output is
thrown away and a run that fails stops the measure.
"""
import argparse
import os
import shlex
import statistics
import subprocess
import sys
import time


def run_once(argv):
    start = time.monotonic()
    child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{shlex.join(argv)} exited with {child.returncode}")
    return usage.ru_utime + usage.ru_stime, wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--warmup", type=int, default=1)
    parser.add_argument("--label", nargs=2, default=["A", "B"])
    parser.add_argument("commands", nargs=2)
    args = parser.parse_args()
    commands = [shlex.split(command) for command in args.commands]
    for _ in range(args.warmup):
        for argv in commands:
            run_once(argv)
    runs = [[], []]
    for _ in range(args.runs):
        for side, argv in enumerate(commands):
            runs[side].append(run_once(argv))
    a, b = args.label
    print(f"{'median of ' + str(args.runs) + ' runs':<24}{'cpu ms':>10}{'wall ms':>10}")
    for label, side in zip(args.label, runs):
        cpu, wall = (statistics.median(figure) for figure in zip(*side))
        print(f"{label:<24}{cpu * 1000:>10.1f}{wall * 1000:>10.1f}")
    for index, name in ((0, "cpu"), (1, "wall")):
        ratios = [x[index] / y[index] for x, y in zip(*runs) if y[index] > 0]
        print(f"{a}/{b} {name}: {statistics.median(ratios):.3f}"
              f" (pairs: {min(ratios):.3f} to {max(ratios):.3f})")


if __name__ == "__main__":
    main()
