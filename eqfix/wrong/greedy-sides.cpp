// Wrong: cuts each side off as soon as the digits so far can take the value, never later
//
// Answers: T, then T tests "n k p t s" on standard input; per test the digits of s with "=", "+"
//   and (t = 2) "*" written into its gaps so that the k + 1 sides agree modulo p, or "Fail".
// Method: residue sets per stretch of digits as bit sets: the values of each stretch as one number,
//   as a term (a product) and as a side (a sum of terms); then the smallest common value for which
//   the digits cut into k + 1 sides, and the signs read back side by side.
// Cost: O(n^3 p^2 / 64) time and O(n^2 p) memory per test.
// Right on: tests where the shortest possible first sides leave a rest that still cuts; k = 0.
// Wrong or stops on: a side that must be longer than the shortest one of its value: 7457 with
//   k = 1, p = 8 prints Fail instead of 74+5=7.
#include <bitset>
#include <iostream>
#include <string>
#include <vector>

using namespace std;

const int kMostP = 500;
typedef bitset<kMostP> Residues;

int n, k, p, t;
string s;
vector<vector<int>> number;      // number[l][r]: s[l..r] read as one number, modulo p
vector<vector<Residues>> terms;  // terms[l][r]: the values of s[l..r] as a product
vector<vector<Residues>> sides;  // sides[l][r]: the values of s[l..r] as a sum of products
string signs;                    // signs[i]: the sign after digit i, or ' '
Residues below;                  // the residues 0 ... p - 1

// The set moved up by d modulo p: bit u becomes bit (u + d) mod p.
Residues addModulo(const Residues& set, int d) {
  return ((set << size_t(d)) & below) | (set >> size_t(p - d));
}

void fillTables() {
  below.reset();
  for (int i = 0; i < p; ++i) below.set(size_t(i));
  number.assign(size_t(n), vector<int>(size_t(n), 0));
  terms.assign(size_t(n), vector<Residues>(size_t(n)));
  sides.assign(size_t(n), vector<Residues>(size_t(n)));
  for (int l = 0; l < n; ++l) {
    int value = 0;
    for (int r = l; r < n; ++r) {
      value = (value * 10 + (s[size_t(r)] - '0')) % p;
      number[size_t(l)][size_t(r)] = value;
    }
  }
  for (int length = 1; length <= n; ++length)
    for (int l = 0; l + length <= n; ++l) {
      const int r = l + length - 1;
      Residues& term = terms[size_t(l)][size_t(r)];
      term.set(size_t(number[size_t(l)][size_t(r)]));
      for (int m = l + 1; t == 2 && m <= r; ++m)
        for (int u = 0; u < p; ++u)
          if (terms[size_t(l)][size_t(m - 1)][size_t(u)])
            term.set(size_t(u * number[size_t(m)][size_t(r)] % p));
      Residues& side = sides[size_t(l)][size_t(r)];
      side = term;
      for (int m = l + 1; m <= r; ++m)
        for (int u = 0; u < p; ++u)
          if (sides[size_t(l)][size_t(m - 1)][size_t(u)])
            side |= addModulo(terms[size_t(m)][size_t(r)], u);
    }
}

// Signs of the term s[l..r] of value v: one number, or a shorter term times the last number.
void buildTerm(int l, int r, int v) {
  if (number[size_t(l)][size_t(r)] == v) return;
  for (int m = l + 1; m <= r; ++m)
    for (int u = 0; u < p; ++u)
      if (terms[size_t(l)][size_t(m - 1)][size_t(u)] && u * number[size_t(m)][size_t(r)] % p == v) {
        signs[size_t(m - 1)] = '*';
        return buildTerm(l, m - 1, u);
      }
}

// Signs of the side s[l..r] of value v: one term, or a shorter side plus the last term.
void buildSide(int l, int r, int v) {
  if (terms[size_t(l)][size_t(r)][size_t(v)]) return buildTerm(l, r, v);
  for (int m = l + 1; m <= r; ++m)
    for (int u = 0; u < p; ++u)
      if (sides[size_t(l)][size_t(m - 1)][size_t(u)] &&
          terms[size_t(m)][size_t(r)][size_t((v - u + p) % p)]) {
        signs[size_t(m - 1)] = '+';
        buildTerm(m, r, (v - u + p) % p);
        return buildSide(l, m - 1, u);
      }
}

// The starts of the k + 1 sides of value v, or an empty list when the digits do not cut so.
vector<int> cutSides(int v) {
  vector<int> starts(1, 0);
  for (int c = 1; c <= k; ++c) {
    int b = starts.back() + 1;
    while (b < n && !sides[size_t(starts.back())][size_t(b - 1)][size_t(v)]) ++b;
    if (b >= n) return {};
    starts.push_back(b);
  }
  if (!sides[size_t(starts.back())][size_t(n - 1)][size_t(v)]) return {};
  return starts;
}

string solve() {
  fillTables();
  for (int v = 0; v < p; ++v) {
    const vector<int> starts = cutSides(v);
    if (starts.empty()) continue;
    signs.assign(size_t(n), ' ');
    for (int c = 0; c <= k; ++c) {
      const int end = c == k ? n : starts[size_t(c + 1)];
      if (c > 0) signs[size_t(starts[size_t(c)] - 1)] = '=';
      buildSide(starts[size_t(c)], end - 1, v);
    }
    string line;
    for (int i = 0; i < n; ++i) {
      line += s[size_t(i)];
      if (signs[size_t(i)] != ' ') line += signs[size_t(i)];
    }
    return line;
  }
  return "Fail";
}

int main() {
  ios::sync_with_stdio(false);
  int T = 0;
  cin >> T;
  while (T-- > 0) {
    cin >> n >> k >> p >> t >> s;
    cout << (k < n ? solve() : "Fail") << '\n';
  }
  return 0;
}
