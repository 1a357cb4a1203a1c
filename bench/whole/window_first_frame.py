#!/usr/bin/env python3
"""Launch to the first drawn frame of the shipped `tressrun` window binary, under Xvfb (Mesa's
llvmpipe), at 540 x 960: the wall clock at the launch against the one the binary reports for its
first frame shown (TR_FRAME_STATS=1). Several binaries are run interleaved, round by round, and
the medians printed, for a before/after comparison on a busy machine.

  bench/whole/window_first_frame.py [--runs N] [--frames F] [BINARY ...]

Without a display it runs itself again under xvfb-run. A run that fails, or reports no frame, stops
the bench with its output.
"""
import argparse, os, re, shutil, statistics, subprocess, sys, time

FIRST = re.compile(r"first frame [\d.]+ ms at unix ms ([\d.]+)")


def first_frame_ms(binary, frames):
    env = dict(os.environ, TR_FRAME_STATS="1", LIBGL_ALWAYS_SOFTWARE="1")
    argv = [binary, "--window", "540x960", "--frames", str(frames)]
    launch_ms = time.time() * 1000.0
    p = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    out = p.stdout.decode(errors="replace")
    m = FIRST.search(out)
    if p.returncode != 0 or not m:
        sys.exit("no first frame from: %s (exit %d)\n%s" % (" ".join(argv), p.returncode,
                                                            out[-2000:]))
    return float(m.group(1)) - launch_ms


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--frames", type=int, default=3)
    ap.add_argument("binaries", nargs="*",
                    default=[os.path.join(root, "build/release/tressrun")])
    args = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        if not shutil.which("xvfb-run"):
            sys.exit("no display and no xvfb-run")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", sys.executable,
                               os.path.abspath(__file__)] + sys.argv[1:])
    rows = {b: [] for b in args.binaries}
    for _ in range(args.runs):
        for b in args.binaries:
            rows[b].append(first_frame_ms(b, args.frames))
    for b in args.binaries:
        v = sorted(rows[b])
        print("%s: launch to first frame median %.1f ms (min %.1f, max %.1f, %d runs)" %
              (b, statistics.median(v), v[0], v[-1], len(v)))


if __name__ == "__main__":
    main()
