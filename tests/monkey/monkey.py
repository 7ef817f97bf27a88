#!/usr/bin/env python3
"""The monkey: long random play of `lorvale --script -`, one seeded run at a time.

Each step reads a `dump`, checks what must always hold and picks one thing a player could do now: a tap on an
element the dump calls pressable (typing into a text field it opened), a touch or drag on the screen, a key,
how the next video or purchase ends, a jump of the wall clock, time passing, in first person a hold on what the
crosshair aims at, or a restart of the game on the same save. What must hold: the game never stops on its own
(a sanitizer report, a crash, a refused command), the balances never go below zero, and after a restart the
game reads what it saved (level, balances, animals).

A failed run keeps its folder: `commands.txt` replays it (`lorvale --data-dir DIR --seed N --script
commands.txt` for the part after the last restart), `stderr.txt` holds the game's log.

    monkey.py LORVALE [--seeds 1,2,3] [--steps N] [--seconds S] [--keep DIR]

The seeds, steps and time budget also come from LORVALE_MONKEY_SEEDS (a count or a comma list),
LORVALE_MONKEY_STEPS and LORVALE_MONKEY_SECONDS, so a longer run needs no change of the test.
"""
import argparse
import datetime
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

TUTORIAL_DONE = ('{"ProgressionData": {"TutorialController": {"ShelterTutorialLevel": {"int": 99}, '
                 '"MapTutorialLevel": {"int": 99}, "UpgradeTutorialLevel": {"int": 99}, '
                 '"PhotoModeTutorialLevel": {"int": 99}, "AgiltyTutorialLevel": {"int": 99}, '
                 '"AgiltyTutorialAnimalId": {"string": ""}, "CashRewardAcquired": {"bool": false}}, '
                 '"GameManager": {"Level": {"int": 12}, "Money": {"int": 3000}, "GoldCoins": {"int": 200}}}}\n')
SCREEN = (1920, 1080)
KEYS = ["Escape", "Escape", "Escape", "LeftControl", "W", "A", "S", "D"]
VIDEO = ["completed", "refused", "offline", "pending", "finish"]
PURCHASE = ["completed", "failed", "cancelled", "offline", "pending", "finish"]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior")
# What the leak check leaves out: the drivers' lasting memory (the file tells).
LSAN_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan.supp")


class Finding(Exception):
    """Something that must hold did not."""


class Game:
    """One running `lorvale --script -`, fed a line at a time."""

    def __init__(self, binary, folder, seed, log):
        self.log = log
        self.stderr = open(os.path.join(folder, "stderr.txt"), "ab")
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        # As the other tests: the driver's lasting memory is not reported, nor thread-local storage scanned.
        env.setdefault("LSAN_OPTIONS", "use_tls=0:suppressions=%s:print_suppressions=0" % LSAN_SUPPRESSIONS)
        env["XDG_PICTURES_DIR"] = os.path.join(folder, "Pictures")
        self.proc = subprocess.Popen(
            [binary, "--data-dir", os.path.join(folder, "data"), "--seed", str(seed), "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, text=True, bufsize=1)

    def send(self, line):
        self.log.write(line + "\n")
        self.log.flush()
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise Finding("the game stopped before '%s'" % line)

    def dump(self):
        self.send("dump")
        line = self.proc.stdout.readline()
        if not line:
            raise Finding("the game stopped (exit code %s)" % self.proc.wait())
        d = json.loads(line)
        self.log.write("# money %s, gold %s, level %s, %s %s\n" % (d.get("money"), d.get("goldCoins"), d.get("level"),
                                                                 d.get("activeScreen"), d.get("canvases")))
        return d

    def quit(self):
        self.send("quit")
        self.proc.stdin.close()
        rest = self.proc.stdout.read()
        code = self.proc.wait()
        self.stderr.close()
        if code != 0:
            raise Finding("the game exited with code %d on quit%s" % (code, ": " + rest[:200] if rest else ""))

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.stderr.close()


def check(d, step):
    for balance in ("money", "goldCoins"):
        if d.get(balance) is None or d[balance] < 0:
            raise Finding("step %d: %s is %s" % (step, balance, d.get(balance)))


def saved_state(d):
    """What a restart must read back as it was."""
    return {
        "level": d["level"],
        "money": d["money"],
        "goldCoins": d["goldCoins"],
        "animals": sorted(a["id"] for a in d["animals"]),
    }


def in_main_tutorial(d):
    """A start inside the main tutorial begins it again from a fresh game (keeping what was bought)."""
    chains = (d.get("tutorial") or {}).get("chains") or {}
    return not (chains.get("Main") or {}).get("completed", False)


def restart_may_change(d):
    """Payments that a start settles: a prize drawn and not yet paid, purchases the store holds, a running
    minigame (its reward is not saved until it ends)."""
    shop = d.get("shop") or {}
    spin = d.get("luckySpin") or {}
    return bool(spin.get("unclaimedPrize")) or shop.get("storePending", 0) or d.get("minigame") is not None


def clock_jump(d, rng):
    now = datetime.datetime.strptime(d["clock"], "%Y-%m-%dT%H:%M:%S")
    hours = rng.choice([1, 3, 12, 24, 25, 24 * 7, -2, -24])
    return "clock " + (now + datetime.timedelta(hours=hours)).strftime("%Y-%m-%dT%H:%M")


def pick(d, rng):
    """One command a player could give now."""
    pressable = [e for e in d.get("elements", []) if e.get("pressable")]
    fp = d.get("firstPerson") or {}
    roll = rng.random()
    if pressable and roll < 0.62:
        e = rng.choice(pressable)
        lines = ["tap " + e["path"], "wait %.1f" % rng.choice([0.4, 0.4, 0.6, 1.0, 2.0])]
        if e.get("kind") == "InputField":
            lines.append("type " + rng.choice(["Rex", "Whiskers the Third", "名前", "x" * 40]))
        return lines
    if roll < 0.70:
        x, y = rng.uniform(0, SCREEN[0]), rng.uniform(0, SCREEN[1])
        if rng.random() < 0.5:
            return ["touch %.0f %.0f began" % (x, y), "touch %.0f %.0f ended" % (x, y)]
        x2, y2 = rng.uniform(0, SCREEN[0]), rng.uniform(0, SCREEN[1])
        return ["drag %.0f %.0f %.0f %.0f %.1f" % (x, y, x2, y2, rng.choice([0.2, 0.5, 1.5]))]
    if roll < 0.76:
        key = rng.choice(KEYS)
        if key in ("W", "A", "S", "D") or key == "LeftControl":
            return ["key %s down" % key, "wait %.1f" % rng.uniform(0.2, 1.5), "key %s up" % key]
        return ["key " + key, "wait 0.4"]
    if roll < 0.80:
        return ["video " + rng.choice(VIDEO)]
    if roll < 0.84:
        return ["purchase " + rng.choice(PURCHASE)]
    if roll < 0.86:
        return [clock_jump(d, rng), "wait 0.5"]
    if roll < 0.90 and fp.get("active"):
        return ["hold %.1f" % rng.choice([0.2, 1, 1, 1.5]), "wait 0.5"]
    if roll < 0.97:
        return ["wait %.1f" % rng.choice([0.1, 0.5, 1, 3, 8])]
    return ["restart"]


def play(binary, seed, steps, deadline, folder):
    rng = random.Random(seed)
    data = os.path.join(folder, "data")
    os.makedirs(data, exist_ok=True)
    if seed % 3:  # two runs in three skip the tutorial, one plays a new game from its start
        with open(os.path.join(data, "SaveData"), "w") as f:
            f.write(TUTORIAL_DONE)
        with open(os.path.join(data, "preferences.json"), "w") as f:
            f.write('{"saveVersion":{"int":0}}')
    log = open(os.path.join(folder, "commands.txt"), "w")
    game = Game(binary, folder, seed, log)
    restarts = 0
    done = 0
    try:
        d = game.dump()
        for step in range(steps):
            if time.monotonic() > deadline:
                break
            check(d, step)
            lines = pick(d, rng)
            if lines == ["restart"]:
                before = saved_state(d)
                settles = restart_may_change(d)
                fresh = in_main_tutorial(d)
                game.quit()
                log.write("# restart\n")
                game = Game(binary, folder, seed + restarts + 1, log)
                restarts += 1
                d = game.dump()
                after = saved_state(d)
                if settles:
                    before.pop("money"), after.pop("money"), before.pop("goldCoins"), after.pop("goldCoins")
                if before != after and not fresh:
                    raise Finding("step %d: the restart read %s, the game had %s" % (step, after, before))
            else:
                for line in lines:
                    game.send(line)
                d = game.dump()
            done = step + 1
        check(d, done)
        game.quit()
    except Finding:
        game.kill()
        raise
    finally:
        log.close()
    return done, restarts


def sanitizer_report(folder):
    try:
        with open(os.path.join(folder, "stderr.txt"), errors="replace") as f:
            text = f.read()
    except OSError:
        return ""
    for mark in SANITIZER_MARKS:
        at = text.find(mark)
        if at >= 0:
            return text[max(0, at - 200):at + 3000]
    refused = [l for l in text.splitlines() if l.startswith("lorvale:")]
    return "\n".join(refused[-3:])


def seeds_from(text):
    if "," in text:
        return [int(s) for s in text.split(",") if s.strip()]
    return list(range(1, int(text) + 1))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("lorvale")
    ap.add_argument("--seeds", default=os.environ.get("LORVALE_MONKEY_SEEDS", "3"),
                    help="a count (1..N) or a comma list of seeds")
    ap.add_argument("--steps", type=int, default=int(os.environ.get("LORVALE_MONKEY_STEPS", "400")))
    ap.add_argument("--seconds", type=float, default=float(os.environ.get("LORVALE_MONKEY_SECONDS", "55")),
                    help="time budget of the whole run; each seed gets an equal share")
    ap.add_argument("--keep", help="keep every run's folder under this folder")
    args = ap.parse_args()
    seeds = seeds_from(args.seeds)
    root = args.keep or tempfile.mkdtemp(prefix="lorvale-monkey-")
    os.makedirs(root, exist_ok=True)
    start = time.monotonic()
    failed = 0
    for i, seed in enumerate(seeds):
        share = (args.seconds - (time.monotonic() - start)) / (len(seeds) - i)
        folder = os.path.join(root, "seed-%d" % seed)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        try:
            done, restarts = play(args.lorvale, seed, args.steps, time.monotonic() + share, folder)
            print("seed %d: %d steps, %d restarts, fine" % (seed, done, restarts), flush=True)
            if not args.keep:
                shutil.rmtree(folder, ignore_errors=True)
        except Finding as finding:
            failed += 1
            print("seed %d: FAILED: %s (kept in %s)" % (seed, finding, folder), flush=True)
            report = sanitizer_report(folder)
            if report:
                print(report, flush=True)
    if not args.keep and not failed:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
