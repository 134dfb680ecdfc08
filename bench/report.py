"""Prints the benchmark table from Google Benchmark's JSON and the start-up runs."""
import json
import os
import platform
import statistics
import sys


def medians(path):
    with open(path) as f:
        data = json.load(f)
    return {b["run_name"]: b["real_time"] for b in data["benchmarks"]
            if b.get("aggregate_name") == "median"}


def startup_runs(path):
    runs = {"rolvant": [], "baseline": []}
    with open(path) as f:
        for line in f:
            who, micros, peak = line.split()
            runs[who].append((int(micros), int(peak)))
    return runs


def print_startup(runs, where):
    t_app = statistics.median(r[0] for r in runs["rolvant"]) / 1000
    t_base = statistics.median(r[0] for r in runs["baseline"]) / 1000
    m_app = statistics.median(r[1] for r in runs["rolvant"]) / 1024
    m_base = statistics.median(r[1] for r in runs["baseline"]) / 1024
    n = len(runs["rolvant"])
    print(f"{'start-up to window mapped' + where + ': rolvant':50} {t_app:9.1f} ms  "
          f"{t_app / t_base:.2f}x ({n} runs each)")
    print(f"{'start-up to window mapped' + where + ': bare form':50} {t_base:9.1f} ms")
    print(f"{'peak memory (VmHWM)' + where + ': rolvant':50} {m_app:9.1f} MiB "
          f"{m_app / m_base:.2f}x")
    print(f"{'peak memory (VmHWM)' + where + ': bare form':50} {m_base:9.1f} MiB")


def main():
    core = medians(sys.argv[1])
    keystroke = medians(sys.argv[2])

    cpu = "unknown"
    try:
        with open("/proc/cpuinfo") as f:
            cpu = next(l.split(":", 1)[1].strip() for l in f if l.startswith("model name"))
    except (OSError, StopIteration):
        pass
    print(f"machine: {cpu}, {os.cpu_count()} cores, {platform.system()} {platform.release()}")
    print(f"{'measure':50} {'median':>12}  against the bare form")
    for name, label in (("BM_TextToNumber", "TextToNumber(\"561,2\")"),
                        ("BM_NumberToText", "NumberToText(561.2)"),
                        ("BM_ShowHundredths", "ShowHundredths(4918.507)"),
                        ("BM_Pass", "one recalculation pass, both tyres in range"),
                        ("BM_Alternatives", "the alternatives list, rule of thumb too")):
        print(f"{label:50} {core[name]:9.1f} ns")
    print(f"{'one keystroke, setText to seven box writes':50} "
          f"{keystroke['BM_Keystroke'] / 1000:9.2f} us")
    print_startup(startup_runs(sys.argv[3]), "")
    if len(sys.argv) > 4:
        print_startup(startup_runs(sys.argv[4]), " under Wine")


if __name__ == "__main__":
    main()
