#!/usr/bin/env python3
"""The whole-process figures of the shipped binaries, side by side with the general-purpose engine's
runner project (the peer in ../shared/peers/godot-runner), in one run, interleaved, medians.

  bench/whole/side_by_side.py [--runs N] [--build build/release [--build OTHER]] [--peer DIR]
                              [--no-peer]

Each round runs, one after another: the peer's 10-patch level (godot3-server --fixed-fps 60), level
1 for 70 s with the careful autopilot in `tressrun --headless` and in `tressrun-headless`, a launch
of each binary that ends after its first frame (its start-up), and a launch of `tressrun-headless`
that ends after a level's first frame. Several builds (before and after a change) run interleaved
in the same rounds. Per frame is the whole process's wall time over its frames; peak RSS is the
process's own (through tr_peak_rss, which starts it from a small process of its own: this script's
size would count otherwise). A run that fails, or whose level does not end won, stops the bench
with its output.
"""
import argparse, os, re, statistics, subprocess, sys, tempfile, time

LEVEL = """pref set SelectedLevel int 0
scene Game
autopilot rich
seconds 70
expect game isGameOver True
expect game finalPatchRuning False
"""
LEVEL_FRAMES = 70 * 60


PEAK_RSS = None  # tr_peak_rss of the build: a child's peak as wait4 reports it counts this script


def run(argv, env=None):
    """Wall seconds, peak RSS in MB and the output of one process."""
    start = time.perf_counter()
    p = subprocess.Popen([PEAK_RSS] + argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         env=env)
    out = p.stdout.read().decode(errors="replace")
    status = p.wait()
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit("failed: %s\n%s" % (" ".join(argv), out[-2000:]))
    at = out.rfind("peak_rss_kb=")
    if at < 0:
        sys.exit("no peak RSS reported: %s\n%s" % (" ".join(argv), out[-2000:]))
    return wall, int(out[at + len("peak_rss_kb="):]) / 1024.0, out[:at]


def ours(binary, script, frames):
    argv = [binary, "--headless", "--quiet", "--script", script]
    wall, rss, out = run(argv)
    if "FAIL:" in out or "error:" in out:
        sys.exit("the run failed: %s\n%s" % (" ".join(argv), out[-2000:]))
    return {"wall_ms": wall * 1e3, "us_per_frame": wall * 1e6 / frames if frames else 0,
            "rss_mb": rss}


def peer(path):
    launch_ms = time.time() * 1000.0
    wall, rss, out = run(["godot3-server", "--path", path, "--fixed-fps", "60"],
                         env=dict(os.environ, RUNNER_PATCHES="10"))
    kv = dict(re.findall(r"(\w+)=([^\s]+)", out))
    if "frames" not in kv:
        sys.exit("the peer printed no summary:\n" + out[-2000:])
    frames = int(kv["frames"])
    return {"wall_ms": wall * 1e3, "us_per_frame": wall * 1e6 / frames, "rss_mb": rss,
            "first_frame_ms": int(kv["first_frame_unix_ms"]) - launch_ms}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--build", action="append",
                    help="a build folder; given twice or more, the builds run interleaved too")
    ap.add_argument("--peer", default=os.path.join(root, "..", "shared", "peers", "godot-runner"))
    ap.add_argument("--no-peer", action="store_true")
    a = ap.parse_args()
    builds = a.build or [os.path.join(root, "build", "release")]
    global PEAK_RSS
    PEAK_RSS = os.path.join(builds[-1], "bench", "tr_peak_rss")
    if not os.access(PEAK_RSS, os.X_OK):
        sys.exit("%s is missing: build the bench target tr_peak_rss" % PEAK_RSS)
    work = tempfile.mkdtemp(prefix="tr_side_by_side_")
    level = os.path.join(work, "level1.scenario")
    first = os.path.join(work, "first-game-frame.scenario")
    empty = os.path.join(work, "empty.scenario")
    with open(level, "w") as f:
        f.write(LEVEL)
    with open(first, "w") as f:
        f.write("scene Game\n")
    open(empty, "w").close()
    runs = []  # (row name, what runs it)
    for build in builds:
        label = "" if len(builds) == 1 else "[%s] " % build
        window = os.path.join(build, "tressrun")
        headless = os.path.join(build, "tressrun-headless")
        runs += [(label + "tressrun --headless", lambda w=window: ours(w, level, LEVEL_FRAMES)),
                 (label + "tressrun-headless", lambda h=headless: ours(h, level, LEVEL_FRAMES)),
                 (label + "start tressrun --headless", lambda w=window: ours(w, empty, 0)),
                 (label + "start tressrun-headless", lambda h=headless: ours(h, empty, 0)),
                 (label + "to a level tressrun-headless", lambda h=headless: ours(h, first, 0))]
    rows = {"peer": []}
    rows.update({name: [] for name, _ in runs})
    for _ in range(a.runs):
        if not a.no_peer:
            rows["peer"].append(peer(a.peer))
        for name, go in runs:
            rows[name].append(go())
    med = lambda rs, k: statistics.median(r[k] for r in rs)
    print("medians of %d interleaved runs" % a.runs)
    width = max(28, max(len(name) for name in rows))
    print("%-*s %10s %12s %9s %8s" % (width, "", "wall ms", "us/frame", "RSS MB", "x peer"))
    base = med(rows["peer"], "us_per_frame") if rows["peer"] else None
    for name, rs in rows.items():
        if not rs:
            continue
        per = med(rs, "us_per_frame")
        ratio = "%.1f" % (base / per) if base and per else ""
        print("%-*s %10.2f %12.3f %9.1f %8s" % (width, name, med(rs, "wall_ms"), per,
                                                 med(rs, "rss_mb"), ratio))
    if rows["peer"]:
        print("peer first frame after launch: %.1f ms" % med(rows["peer"], "first_frame_ms"))


if __name__ == "__main__":
    main()
