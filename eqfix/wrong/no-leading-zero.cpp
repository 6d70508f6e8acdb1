// Wrong: refuses numbers with a leading zero, such as 03: only 0 itself may start with 0
//
// Answers: T, then T tests "n k p t s" on standard input; per test the digits of s with "=", "+"
//   and (t = 2) "*" written into its gaps so that the k + 1 sides agree modulo p, or "Fail".
// Method: residue sets per stretch of digits as bit sets: the values of each stretch as one number,
//   as a term (a product) and as a side (a sum of terms); then the smallest common value for which
//   the digits cut into k + 1 sides, and the signs read back side by side.
// Cost: O(n^3 p^2 / 64) time and O(n^2 p) memory per test.
// Right on: tests with an equation whose numbers have no leading zero.
// Wrong or stops on: tests whose every equation holds a number such as 03: 4032 with k = 1, p = 10,
//   t = 2 prints Fail instead of 4*03=2.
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

// Whether s[l..r] is written as a number: no leading zero unless it is the digit 0 alone.
bool isNumber(int l, int r) { return l == r || s[size_t(l)] != '0'; }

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
      if (isNumber(l, r)) term.set(size_t(number[size_t(l)][size_t(r)]));
      for (int m = l + 1; t == 2 && m <= r; ++m)
        for (int u = 0; u < p; ++u)
          if (terms[size_t(l)][size_t(m - 1)][size_t(u)] && isNumber(m, r))
            term.set(size_t(u * number[size_t(m)][size_t(r)] % p));
      Residues& side = sides[size_t(l)][size_t(r)];
      side = term;
      for (int m = l + 1; m <= r && side != below; ++m)  // a full set takes no more splits
        for (int u = 0; u < p; ++u)
          if (sides[size_t(l)][size_t(m - 1)][size_t(u)])
            side |= addModulo(terms[size_t(m)][size_t(r)], u);
    }
}

// Signs of the term s[l..r] of value v: one number, or a shorter term times the last number.
void buildTerm(int l, int r, int v) {
  if (isNumber(l, r) && number[size_t(l)][size_t(r)] == v) return;
  for (int m = l + 1; m <= r; ++m)
    for (int u = 0; u < p; ++u)
      if (terms[size_t(l)][size_t(m - 1)][size_t(u)] && isNumber(m, r) &&
          u * number[size_t(m)][size_t(r)] % p == v) {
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
  // from[c][b]: the start of the last of c sides that cover the first b digits, or -1
  vector<vector<int>> from(size_t(k + 2), vector<int>(size_t(n + 1), -1));
  from[0][0] = 0;
  for (int c = 1; c <= k + 1; ++c)
    for (int a = 0; a < n; ++a)
      if (from[size_t(c - 1)][size_t(a)] >= 0)
        for (int b = a + 1; b <= n; ++b)
          if (sides[size_t(a)][size_t(b - 1)][size_t(v)]) from[size_t(c)][size_t(b)] = a;
  if (from[size_t(k + 1)][size_t(n)] < 0) return {};
  vector<int> starts(size_t(k + 1));
  for (int c = k + 1, b = n; c >= 1; --c) {
    starts[size_t(c - 1)] = from[size_t(c)][size_t(b)];
    b = starts[size_t(c - 1)];
  }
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
