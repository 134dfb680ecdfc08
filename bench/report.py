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


def main():
    core = medians(sys.argv[1])
    keystroke = medians(sys.argv[2])
    runs = {"rolvant": [], "baseline": []}
    with open(sys.argv[3]) as f:
        for line in f:
            who, micros, peak = line.split()
            runs[who].append((int(micros), int(peak)))

    cpu = "unknown"
    try:
        with open("/proc/cpuinfo") as f:
            cpu = next(l.split(":", 1)[1].strip() for l in f if l.startswith("model name"))
    except (OSError, StopIteration):
        pass
    print(f"machine: {cpu}, {os.cpu_count()} cores, {platform.system()} {platform.release()}")
    print(f"{'measure':44} {'median':>12}  against the bare form")
    for name, label in (("BM_TextToNumber", "TextToNumber(\"561,2\")"),
                        ("BM_NumberToText", "NumberToText(561.2)"),
                        ("BM_ShowHundredths", "ShowHundredths(4918.507)"),
                        ("BM_Pass", "one recalculation pass, both tyres in range")):
        print(f"{label:44} {core[name]:9.1f} ns")
    print(f"{'one keystroke, setText to seven box writes':44} "
          f"{keystroke['BM_Keystroke'] / 1000:9.2f} us")
    t_app = statistics.median(r[0] for r in runs["rolvant"]) / 1000
    t_base = statistics.median(r[0] for r in runs["baseline"]) / 1000
    m_app = statistics.median(r[1] for r in runs["rolvant"]) / 1024
    m_base = statistics.median(r[1] for r in runs["baseline"]) / 1024
    n = len(runs["rolvant"])
    print(f"{'start-up to window mapped: rolvant':44} {t_app:9.1f} ms  {t_app / t_base:.2f}x "
          f"({n} runs each)")
    print(f"{'start-up to window mapped: bare form':44} {t_base:9.1f} ms")
    print(f"{'peak memory (VmHWM): rolvant':44} {m_app:9.1f} MiB {m_app / m_base:.2f}x")
    print(f"{'peak memory (VmHWM): bare form':44} {m_base:9.1f} MiB")


if __name__ == "__main__":
    main()
