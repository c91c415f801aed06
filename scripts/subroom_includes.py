#!/usr/bin/env python3
"""Include graph between the sub-rooms of one room: prints who includes whom and fails on a cycle.
usage: subroom_includes.py REPO_ROOT ROOM   (e.g. . engine/ui)"""
import os, re, sys
root, room = sys.argv[1], sys.argv[2]
inc = re.compile(r'#include\s+"([^"]+)"')
def sub_of(path):
    rel = os.path.relpath(path, room)
    return rel.split(os.sep)[0] if os.sep in rel else "."
edges = {}
for d, _, fs in os.walk(os.path.join(root, room)):
    for f in fs:
        if not f.endswith((".h", ".cpp")): continue
        p = os.path.relpath(os.path.join(d, f), root)
        a = sub_of(p)
        for m in inc.finditer(open(os.path.join(root, p)).read()):
            t = m.group(1)
            if t.startswith(room + "/"):
                b = sub_of(t)
                if b != a: edges.setdefault(a, set()).add(b)
for a in sorted(edges): print(a, "->", " ".join(sorted(edges[a])))
state, cycle = {}, []
def dfs(n, stack):
    state[n] = 1; stack.append(n)
    for m in sorted(edges.get(n, ())):
        if state.get(m) == 1: cycle.append(stack[stack.index(m):] + [m])
        elif m not in state: dfs(m, stack)
    stack.pop(); state[n] = 2
for n in sorted(edges):
    if n not in state: dfs(n, [])
for c in cycle: print("CYCLE:", " -> ".join(c))
sys.exit(1 if cycle else 0)
