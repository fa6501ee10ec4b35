#!/usr/bin/python3
"""Builds data/lexicon.json: for each target language of the lexical
decision game, the real words that its pseudoword generator can reach from
the vocabulary. The game never shows one of them as a fake.

The generator changes one or two letters of a vocabulary word (a vowel for a
vowel, a consonant for a consonant, case kept; two only in words longer than
five characters), one consonant of a Hindi word, or one character of a
Chinese word of two or more characters (from the characters of all Chinese
vocabulary words). This script lists every such candidate and keeps those a
spelling dictionary accepts:

  en  /usr/share/dict/american-english (wamerican)
  es  hunspell es_ES (hunspell-es)
  pt  hunspell pt_PT and pt_BR (hunspell-pt-pt, hunspell-pt-br)
  de  hunspell de_DE (hunspell-de-de)
  ru  hunspell ru_RU (hunspell-ru)
  hi  hunspell hi_IN (hunspell-hi)
  zh  the word list of the simplified pinyin input method
      /usr/share/rime-data/pinyin_simp.dict.yaml (rime-data-pinyin-simp)

A candidate of several blank-separated words counts as real when every word
is accepted. Words are kept in lower case. The letter classes below must
match those of core/wordgenerator.cpp.

Run from the project folder after changing the vocabulary:
  /usr/bin/python3 tools/build_lexicon.py
"""
import itertools
import json
import os
import subprocess
import sys
import tempfile

CLASSES = {
    "en": ("aeiou", "bcdfghklmnprstvz"),
    "es": ("aeiouáéíóú", "bcdfghlmnprstvz"),
    "pt": ("aeiouáâãéêíóôõú", "bcdfglmnprstvz"),
    "de": ("aeiouäöü", "bdfghklmnprstwz"),
    "ru": ("аеёиоуыэюя", "бвгдклмнпрстфхш"),
}
HINDI_CONSONANTS = "कखगघचछजझटठडढणतथदधनपफबभमयरलवशषसह"
HUNSPELL = {"es": ["es_ES"], "pt": ["pt_PT", "pt_BR"], "de": ["de_DE"], "ru": ["ru_RU"], "hi": ["hi_IN"]}
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def alphabetic_candidates(word, vowels, consonants):
    positions = [i for i, c in enumerate(word) if c.lower() in vowels or c.lower() in consonants]

    def variants(i):
        c = word[i]
        cls = vowels if c.lower() in vowels else consonants
        for r in cls:
            if r != c.lower():
                yield r.upper() if c.isupper() else r

    out = set()
    for i in positions:
        for r in variants(i):
            out.add(word[:i] + r + word[i + 1:])
    if len(word) > 5:
        for i, j in itertools.combinations(positions, 2):
            for a in variants(i):
                for b in variants(j):
                    w = list(word)
                    w[i], w[j] = a, b
                    out.add("".join(w))
    return out


def hindi_candidates(word):
    out = set()
    for i, c in enumerate(word):
        if c in HINDI_CONSONANTS:
            for r in HINDI_CONSONANTS:
                if r != c:
                    out.add(word[:i] + r + word[i + 1:])
    return out


def chinese_candidates(word, pool):
    return {word[:i] + r + word[i + 1:] for i in range(len(word)) for r in pool if r != word[i]}


# hunspell's own tokenizer splits a Hindi word at every vowel sign unless the
# dictionary names those signs as word characters; hi_IN does not.
DEVANAGARI_SIGNS = "\u093c\u093e\u093f\u0940\u0941\u0942\u0943\u0944\u0945\u0947\u0948\u0949\u094b\u094c\u094d\u0901\u0902\u0903\u0962\u0963"


def hindi_dictionary(folder):
    path = os.path.join(folder, "hi_IN")
    with open("/usr/share/hunspell/hi_IN.aff", encoding="utf-8") as f:
        aff = f.read()
    with open(path + ".aff", "w", encoding="utf-8") as f:
        f.write(aff + "\nWORDCHARS " + DEVANAGARI_SIGNS + "\n")
    os.symlink("/usr/share/hunspell/hi_IN.dic", path + ".dic")
    return path


def hunspell_accepts(tokens, dictionaries):
    """The tokens that at least one of the dictionaries accepts."""
    accepted = set()
    folder = tempfile.mkdtemp()
    dictionaries = [hindi_dictionary(folder) if d == "hi_IN" else d for d in dictionaries]
    for d in dictionaries:
        rest = sorted(tokens - accepted)
        if not rest:
            break
        run = subprocess.run(["hunspell", "-i", "UTF-8", "-d", d, "-l"], input="\n".join(rest) + "\n",
                             capture_output=True, text=True, check=True)
        rejected = set(run.stdout.split("\n"))
        accepted |= {t for t in rest if t not in rejected}
    return accepted


def real_words(language, candidates):
    tokens = {t for c in candidates for t in c.split(" ") if t}
    if language == "en":
        with open("/usr/share/dict/american-english", encoding="utf-8") as f:
            known = {line.strip().lower() for line in f}
        accepted = {t for t in tokens if t.lower() in known}
    elif language == "zh":
        known = set()
        with open("/usr/share/rime-data/pinyin_simp.dict.yaml", encoding="utf-8") as f:
            for line in f:
                word = line.split("\t")[0]
                if "\t" in line and len(word) >= 2:
                    known.add(word)
        accepted = {t for t in tokens if t in known}
    else:
        accepted = hunspell_accepts(tokens, HUNSPELL[language])
    return sorted({c.lower() for c in candidates if all(t in accepted for t in c.split(" ") if t)})


def main():
    with open(os.path.join(ROOT, "data", "vocabulary.json"), encoding="utf-8") as f:
        entries = json.load(f)["entries"]
    out = {}
    for language in ["en", "es", "pt", "de", "ru", "hi", "zh"]:
        words = sorted({e[language] for e in entries if e.get(language)})
        vocabulary = {w.lower() for w in words}
        candidates = set()
        if language == "zh":
            pool = sorted({c for w in words for c in w})
            for w in words:
                if len(w) >= 2:
                    candidates |= chinese_candidates(w, pool)
        elif language == "hi":
            for w in words:
                candidates |= hindi_candidates(w)
        else:
            vowels, consonants = CLASSES[language]
            for w in words:
                candidates |= alphabetic_candidates(w, vowels, consonants)
        candidates = {c for c in candidates if c.lower() not in vocabulary}
        out[language] = real_words(language, candidates)
        print(f"{language}: {len(candidates)} candidates, {len(out[language])} real words", file=sys.stderr)
    path = os.path.join(ROOT, "data", "lexicon.json")
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n")
        for k, language in enumerate(out):
            f.write(f'    "{language}": [\n')
            f.write(",\n".join("        " + json.dumps(w, ensure_ascii=False) for w in out[language]))
            f.write("\n    ]" + ("," if k + 1 < len(out) else "") + "\n")
        f.write("}\n")


if __name__ == "__main__":
    main()
