#!/usr/bin/env python3
"""Where each function of the company database lives, and a check that it lives there.

    sql_layout.py check DATABASE_DIR     every rule below holds (exit 1 and what breaks it otherwise)
    sql_layout.py apply DATABASE_DIR     moves every function to its place, its text unchanged

A family is a procedure as the program calls it: xopGetFacturas, whose selectors are the functions
xopgetfacturas_e, xopgetfacturas_12... Every xop* and vexa* function is a file of its own name under
procedures/<family>/; a helper only one family uses (directly or through other helpers) sits beside it;
a helper more families use, or that a trigger, a view or only the tests and the demo use, is a file of
its own name under functions/, and so are triggers' functions (with their triggers) and views. One
function per file: a file holds one CREATE FUNCTION, PROCEDURE or VIEW, and a trigger function's file
its triggers too. The text of each statement, with the comment lines right above it, moves as it is.
"""
import collections
import os
import re
import sys


def statements(text):
    """(leading comment lines, statement) of each statement of an SQL file."""
    out, i, start, n = [], 0, 0, len(text)
    while i < n:
        if text.startswith('--', i):
            j = text.find('\n', i)
            i = n if j < 0 else j + 1
            continue
        c = text[i]
        if c == "'":
            j = i + 1
            while True:
                j = text.find("'", j)
                if j + 1 < n and text[j + 1] == "'":
                    j += 2
                    continue
                break
            i = j + 1
            continue
        if c == '$':
            m = re.match(r'\$[A-Za-z_0-9]*\$', text[i:])
            if m:
                i = text.find(m.group(0), i + len(m.group(0))) + len(m.group(0))
                continue
        if c == ';':
            out.append(text[start:i + 1])
            start = i + 1
        i += 1
    if text[start:].strip():
        out.append(text[start:])
    result = []
    for s in out:
        lines = s.split('\n')
        k = 0
        while k < len(lines) and (not lines[k].strip() or lines[k].strip().startswith('--')):
            k += 1
        comments = lines[:k]
        j = len(comments)
        while j > 0 and comments[j - 1].strip().startswith('--'):
            j -= 1
        result.append((comments[j:], '\n'.join(lines[k:]).rstrip(), [l for l in comments[:j] if l.strip()]))
    return result


CREATE = re.compile(r'CREATE (?:OR REPLACE )?(FUNCTION|PROCEDURE|VIEW)\s+(?:[a-z_]+\.)?([a-z_0-9]+)', re.I)
TRIGGER = re.compile(r'(?:CREATE (?:OR REPLACE )?TRIGGER\b|SELECT pg_temp\.disparador\().*?EXECUTE FUNCTION\s+([a-z_0-9]+)', re.I | re.S)


def family(name):
    return name.rsplit('_', 1)[0] if '_' in name else name


def read(database):
    """name -> (path relative to DATABASE_DIR, kind, [text of its statements])"""
    objects = collections.OrderedDict()
    problems = []
    files = []
    for sub in ('functions', 'procedures'):
        for d, _, names in sorted(os.walk(os.path.join(database, sub))):
            files += [os.path.join(d, f) for f in sorted(names) if f.endswith('.sql')]
    for path in files:
        rel = os.path.relpath(path, database)
        owner = None
        for comments, stmt, _ in statements(open(path).read()):
            m = CREATE.match(stmt)
            t = TRIGGER.match(stmt)
            text = '\n'.join(comments + [stmt])
            if m:
                name = m.group(2).lower()
                if name in objects:
                    problems.append(f'{name} is made twice: {objects[name][0]} and {rel}')
                    continue
                objects[name] = [rel, m.group(1).upper(), [text]]
                owner = name
            elif t and owner == t.group(1).lower():
                objects[owner][2].append(text)
            else:
                problems.append(f'{rel}: a statement that is not a function, view or its trigger: {stmt[:70]}')
    return objects, problems


def places(objects):
    """name -> where it belongs, by who uses it."""
    body = {n: re.sub(r'--[^\n]*', '', '\n'.join(o[2])) for n, o in objects.items()}
    helpers = [n for n in objects if not n.startswith(('xop', 'vexa'))]
    users = collections.defaultdict(set)
    for n, b in body.items():
        for h in helpers:
            if h != n and re.search(r'\b' + h + r'\b', b):
                users[h].add(n)

    def families(h, seen):
        out = set()
        for u in users[h]:
            if u.startswith(('xop', 'vexa')):
                out.add(family(u))
            elif objects[u][1] == 'VIEW' or len(objects[u][2]) > 1:
                out.add('*')                      # a view or a trigger uses it
            elif u not in seen:
                out |= families(u, seen | {u})
        return out

    where = {}
    for n, o in objects.items():
        if n.startswith(('xop', 'vexa')):
            where[n] = f'procedures/{family(n)}/{n}.sql'
        else:
            f = families(n, {n}) if o[1] != 'VIEW' and len(o[2]) == 1 else {'*'}
            where[n] = f'procedures/{f.pop()}/{n}.sql' if len(f) == 1 and '*' not in f else f'functions/{n}.sql'
    return where


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ('check', 'apply'):
        sys.exit(__doc__)
    database = sys.argv[2]
    objects, problems = read(database)
    where = places(objects)
    wrong = [(n, o[0], where[n]) for n, o in objects.items() if o[0] != where[n]]
    if sys.argv[1] == 'check':
        problems += [f'{n} is in {now}, its place is {should}' for n, now, should in wrong]
        for p in problems:
            print(p)
        sys.exit(1 if problems else 0)
    if problems:
        sys.exit('\n'.join(problems))
    shared = collections.Counter(o[0] for o in objects.values())
    for n, o in objects.items():
        if o[0] != where[n] or shared[o[0]] > 1:
            path = os.path.join(database, where[n])
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w') as f:
                f.write('\n\n'.join(o[2]) + '\n')
    for rel in set(o[0] for o in objects.values()) - set(where.values()):
        os.remove(os.path.join(database, rel))
    for d, subdirs, names in sorted(os.walk(os.path.join(database, 'procedures')), reverse=True):
        if not subdirs and not names:
            os.rmdir(d)
    print(f'{len(wrong)} moved')


if __name__ == '__main__':
    main()
