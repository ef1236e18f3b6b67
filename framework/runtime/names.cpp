// Name comparison without regard to case, and the name-list syntax.
#include <algorithm>

#include "folding.h"
#include "qo/codes.h"
#include "qo/names.h"

namespace nQOULVS100 {
namespace {

#include "casefolding.inc"

struct tFolding {
  char16_t units[3];
  int count;
};

struct tFoldRange {
  char16_t first, last;
  int width;
  const char16_t* entries;
};

constexpr tFoldRange foldRanges[] = {
    {0x0041, 0x0232, 2, &fold0041[0][0]}, {0x1E00, 0x1E9B, 2, &fold1E00[0][0]},
    {0x2160, 0x216F, 1, &fold2160[0][0]}, {0x24B6, 0x24CF, 1, &fold24B6[0][0]},
    {0xFB00, 0xFB06, 3, &foldFB00[0][0]}, {0xFF21, 0xFF3A, 1, &foldFF21[0][0]},
};

tFolding fold(char16_t unit) {
  for (const auto& range : foldRanges) {
    if (unit < range.first || unit > range.last) continue;
    const char16_t* entry = range.entries + static_cast<size_t>(unit - range.first) * range.width;
    tFolding folding{{}, 0};
    while (folding.count < range.width && entry[folding.count])
      folding.units[folding.count] = entry[folding.count], ++folding.count;
    return folding;
  }
  return {{unit}, 1};
}

constexpr char16_t asciiLower(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

bool foldsToItself(char16_t unit) {
  tFolding folding = fold(unit);
  return folding.count == 1 && folding.units[0] == unit;
}

// When `from`'s unit folds to something other than itself and `other` starts with exactly that,
// steps both past it.
bool matchFolding(const char16_t*& from, const char16_t*& other, const char16_t* otherEnd) {
  if (foldsToItself(*from)) return false;
  tFolding folding = fold(*from);
  if (otherEnd - other < folding.count ||
      !std::equal(folding.units, folding.units + folding.count, other))
    return false;
  ++from;
  other += folding.count;
  return true;
}

// Compares the rest of both ranges unit by unit after folding each code unit.
int compareFolded(const char16_t* a, const char16_t* aEnd, const char16_t* b,
                  const char16_t* bEnd) {
  tFolding fa{{}, 0}, fb{{}, 0};
  int atA = 0, atB = 0;
  for (;;) {
    if (atA == fa.count && a != aEnd) fa = fold(*a++), atA = 0;
    if (atB == fb.count && b != bEnd) fb = fold(*b++), atB = 0;
    bool aDone = atA == fa.count, bDone = atB == fb.count;
    if (aDone) return bDone ? 0 : -1;
    if (bDone) return 1;
    char16_t ua = fa.units[atA++], ub = fb.units[atB++];
    if (ua != ub) return ua < ub ? -1 : 1;
  }
}

}  // namespace

int compareWideRangesNoCase(const char16_t* first1, const char16_t* last1, const char16_t* first2,
                            const char16_t* last2) {
  while (first1 != last1 && first2 != last2) {
    if (*first1 == *first2) {
      ++first1, ++first2;
      continue;
    }
    // Names are mostly ASCII, whose letters fold to their lower case alone.
    if (*first1 < 0x80 && *first2 < 0x80) {
      char16_t a = asciiLower(*first1), b = asciiLower(*first2);
      if (a != b) return a < b ? -1 : 1;
      ++first1, ++first2;
      continue;
    }
    bool firstSmaller = *first1 < *first2;
    const char16_t*& smaller = firstSmaller ? first1 : first2;
    const char16_t*& larger = firstSmaller ? first2 : first1;
    const char16_t* smallerEnd = firstSmaller ? last1 : last2;
    const char16_t* largerEnd = firstSmaller ? last2 : last1;
    if (matchFolding(smaller, larger, largerEnd)) continue;
    if (foldsToItself(*smaller) && matchFolding(larger, smaller, smallerEnd)) continue;
    return compareFolded(first1, last1, first2, last2);
  }
  if (first1 == last1) return first2 == last2 ? 0 : -1;
  return 1;
}

bool foldCase(const tCaseInsensitiveBasicString& text, tCaseInsensitiveBasicString& folded) {
  folded.clear();
  for (char16_t unit : text) {
    tFolding folding = fold(unit);
    if (!folded.append(folding.units, static_cast<size_t>(folding.count))) return false;
  }
  return true;
}

size_t hashFolded(const tCaseInsensitiveBasicString& text) {
  uInt64 hash = 0xCBF29CE484222325u;  // FNV-1a, over the folded units
  for (char16_t unit : text) {
    tFolding folding = fold(unit);
    for (int at = 0; at < folding.count; ++at) hash = (hash ^ folding.units[at]) * 0x100000001B3u;
  }
  return static_cast<size_t>(hash);
}

}  // namespace nQOULVS100

namespace nQOMSAI100 {
namespace {

constexpr size_t largestRange = 65536;

bool isWhiteSpace(char16_t unit) {
  return (unit >= 0x09 && unit <= 0x0D) || unit == 0x20 || unit == 0x85 || unit == 0xA0 ||
         unit == 0x1680 || (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 || unit == 0x2029 ||
         unit == 0x202F || unit == 0x205F || unit == 0x3000;
}

// In UTF-8 only ASCII white space counts: bytes from 0x80 up belong to longer characters.
template <class Unit>
bool isBlankUnit(Unit unit) {
  auto value = static_cast<std::make_unsigned_t<Unit>>(unit);
  return isWhiteSpace(value) && (sizeof(Unit) > 1 || value < 0x80);
}

template <class String>
void removeWhiteSpace(String& text) {
  auto* units = text.data();
  size_t kept = 0;
  for (size_t at = 0; at < text.size(); ++at)
    if (!isBlankUnit(units[at])) units[kept++] = units[at];
  text.resize(kept);
}

template <class String>
void trimWhiteSpace(String& text) {
  auto* units = text.data();
  size_t first = 0, last = text.size();
  while (first != last && isBlankUnit(units[first])) ++first;
  while (first != last && isBlankUnit(units[last - 1])) --last;
  std::copy(units + first, units + last, units);  // forward, so the overlap is safe
  text.resize(last - first);
}

struct tSpan {
  const char16_t* first;
  const char16_t* last;
  size_t size() const { return static_cast<size_t>(last - first); }
};

tSpan trimmed(tSpan span) {
  while (span.first != span.last && isWhiteSpace(*span.first)) ++span.first;
  while (span.first != span.last && isWhiteSpace(span.last[-1])) --span.last;
  return span;
}

bool isDigit(char16_t unit) {
  return unit >= u'0' && unit <= u'9';
}

bool parseNumber(tSpan digits, uInt64& number) {
  if (digits.size() == 0 || digits.size() > 9 || !std::all_of(digits.first, digits.last, isDigit))
    return false;
  number = 0;
  for (const char16_t* at = digits.first; at != digits.last; ++at)
    number = number * 10 + (*at - u'0');
  return true;
}

// Splits "prefix123" into the prefix and the number; false when it does not end in digits.
bool splitNumber(tSpan span, tSpan& prefix, uInt64& number) {
  const char16_t* digits = span.last;
  while (digits != span.first && isDigit(digits[-1])) --digits;
  prefix = {span.first, digits};
  return parseNumber({digits, span.last}, number);
}

void addName(tNameVector& names, tCaseInsensitiveBasicString&& name, tStatus2& status) {
  if (name.allocationFailed() || !names.push_back(static_cast<tCaseInsensitiveBasicString&&>(name)))
    status.setCode(kOutOfMemory);
}

void addNumberedName(tNameVector& names, tSpan prefix, uInt64 number, tStatus2& status) {
  tCaseInsensitiveBasicString name(prefix.first, prefix.size());
  char16_t digits[12];
  int count = 0;
  do digits[count++] = static_cast<char16_t>(u'0' + number % 10);
  while ((number /= 10) != 0);
  while (count) name.append(digits[--count]);
  addName(names, static_cast<tCaseInsensitiveBasicString&&>(name), status);
}

// "in0:3" or "Sim1/in0:Sim1/in3": the end is a number, or a name with the same prefix. The
// names of all the list's ranges together are at most largestRange, so that a short list cannot
// ask for millions of names.
void expandRange(tSpan from, tSpan to, tNameVector& names, tStatus2& status) {
  tSpan prefix, endPrefix;
  uInt64 first = 0, last = 0;
  bool valid = splitNumber(from, prefix, first);
  if (valid && !parseNumber(to, last))
    valid = splitNumber(to, endPrefix, last) &&
            nQOULVS100::compareWideRangesNoCase(prefix.first, prefix.last, endPrefix.first,
                                                endPrefix.last) == 0;
  uInt64 count = (first > last ? first - last : last - first) + 1;
  if (!valid || names.size() + count > largestRange) {
    status.raise(kMalformedNameList, "qoulvfu", "names", __LINE__);
    return;
  }
  for (uInt64 n = first;; n = first > last ? n - 1 : n + 1) {
    addNumberedName(names, prefix, n, status);
    if (n == last || status.isError()) break;
  }
}

}  // namespace

void filterWhiteSpaceW(tCaseInsensitiveBasicString& text, tStatus2& status) {
  if (!status.isError()) removeWhiteSpace(text);
}

void trimWhiteSpaceW(tCaseInsensitiveBasicString& text, tStatus2& status) {
  if (!status.isError()) trimWhiteSpace(text);
}

void trimWhiteSpacemb(nQOULVS100::tNarrowString& text, tStatus2& status) {
  if (!status.isError()) trimWhiteSpace(text);
}

void filterWhiteSpacemb(nQOULVS100::tNarrowString& text, tStatus2& status) {
  if (!status.isError()) removeWhiteSpace(text);
}

void cpStringWcToVector(const tCaseInsensitiveBasicString& list, tNameVector& names,
                        tStatus2& status) {
  if (status.isError()) return;
  names.clear();
  const char16_t* at = list.begin();
  while (at != list.end() && !status.isError()) {
    const char16_t* comma = std::find(at, list.end(), u',');
    tSpan entry = trimmed({at, comma});
    at = comma == list.end() ? comma : comma + 1;
    if (!entry.size()) continue;
    const char16_t* colon = std::find(entry.first, entry.last, u':');
    if (colon == entry.last) {
      addName(names, tCaseInsensitiveBasicString(entry.first, entry.size()), status);
    } else {
      expandRange(trimmed({entry.first, colon}), trimmed({colon + 1, entry.last}), names, status);
    }
  }
}

void cpListToStringW(const tNameVector& names, tCaseInsensitiveBasicString& list,
                     tStatus2& status) {
  if (status.isError()) return;
  list.clear();
  for (size_t at = 0; at < names.size(); ++at) {
    if (at) list.append(u", ", 2);
    list.append(names[at]);
  }
  if (list.allocationFailed()) status.setCode(kOutOfMemory);
}

}  // namespace nQOMSAI100
