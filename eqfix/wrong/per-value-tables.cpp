// Wrong: redoes its tables of sums and products for every side value v: O(p^3 n^3) per test
//
// Answers: T, then T tests "n k p t s" on standard input; per test the digits of s with "=", "+"
//   and (t = 2) "*" written into its gaps so that the k + 1 sides agree modulo p, or "Fail".
// Method: for each side value v from 0 up, and each first digit a of a side, a table over the
//   states (end of the last number, sum of the finished terms, product of the current term) says
//   which stretches s[a..b] can be a side of value v; the sides are cut by a table over prefixes,
//   and the signs of each side read back from the states' parents.
// Cost: O(p^3 n^3) time and O(n p^2) memory per test.
// Right on: every test; fast only while n and p are small.
// Wrong or stops on: long strings with large moduli: about 10^13 steps at n = 50, p = 500, and all
//   of them when there is no equation.
#include <iostream>
#include <string>
#include <vector>

using namespace std;

int n, k, p, t;
string s;
vector<vector<int>> number;  // number[l][r]: s[l..r] read as one number, modulo p

// The states of the sides that start at digit a: state (b, sum, product) says that s[a..b - 1]
// can be written as finished terms of value sum followed by a term of value product. parent
// holds the state it was reached from (-1 for the first number) and the sign between them.
struct States {
  vector<char> reached;
  vector<int> parent;
  vector<char> sign;
  int index(int b, int sum, int product) const { return (b * p + sum) * p + product; }
};

States statesFrom(int a) {
  States states{vector<char>(size_t((n + 1) * p * p), 0), vector<int>(size_t((n + 1) * p * p), -1),
                vector<char>(size_t((n + 1) * p * p))};
  auto reach = [&](int b, int sum, int product, int from, char sign) {
    const size_t at = size_t(states.index(b, sum, product));
    if (states.reached[at]) return;
    states.reached[at] = 1;
    states.parent[at] = from;
    states.sign[at] = sign;
  };
  for (int b = a + 1; b <= n; ++b) reach(b, 0, number[size_t(a)][size_t(b - 1)], -1, ' ');
  for (int b = a + 1; b <= n; ++b)
    for (int sum = 0; sum < p; ++sum)
      for (int product = 0; product < p; ++product) {
        const int from = states.index(b, sum, product);
        if (!states.reached[size_t(from)]) continue;
        for (int next = b + 1; next <= n; ++next) {
          const int f = number[size_t(b)][size_t(next - 1)];
          reach(next, (sum + product) % p, f, from, '+');
          if (t == 2) reach(next, sum, product * f % p, from, '*');
        }
      }
  return states;
}

// A reached state of the side s[a..b - 1] of value v, or -1.
int sideState(const States& states, int b, int v) {
  for (int sum = 0; sum < p; ++sum) {
    const int at = states.index(b, sum, ((v - sum) % p + p) % p);
    if (states.reached[size_t(at)]) return at;
  }
  return -1;
}

// The starts of the k + 1 sides of value v, or an empty list when the digits do not cut so.
vector<int> cutSides(int v) {
  vector<vector<char>> canBe(size_t(n), vector<char>(size_t(n + 1), 0));  // s[a..b - 1] = v
  for (int a = 0; a < n; ++a) {
    const States states = statesFrom(a);
    for (int b = a + 1; b <= n; ++b) canBe[size_t(a)][size_t(b)] = sideState(states, b, v) >= 0;
  }
  vector<vector<int>> from(size_t(k + 2), vector<int>(size_t(n + 1), -1));
  from[0][0] = 0;
  for (int c = 1; c <= k + 1; ++c)
    for (int a = 0; a < n; ++a)
      if (from[size_t(c - 1)][size_t(a)] >= 0)
        for (int b = a + 1; b <= n; ++b)
          if (canBe[size_t(a)][size_t(b)]) from[size_t(c)][size_t(b)] = a;
  if (from[size_t(k + 1)][size_t(n)] < 0) return {};
  vector<int> starts(size_t(k + 1));
  for (int c = k + 1, b = n; c >= 1; --c) {
    starts[size_t(c - 1)] = from[size_t(c)][size_t(b)];
    b = starts[size_t(c - 1)];
  }
  return starts;
}

// The signs inside the side s[a..b - 1] of value v, from the parents of its states.
void markSide(int a, int b, int v, string& signs) {
  const States states = statesFrom(a);
  for (int at = sideState(states, b, v); states.parent[size_t(at)] >= 0;
       at = states.parent[size_t(at)]) {
    const int from = states.parent[size_t(at)];
    signs[size_t(from / (p * p) - 1)] = states.sign[size_t(at)];
  }
}

string solve() {
  number.assign(size_t(n), vector<int>(size_t(n), 0));
  for (int l = 0; l < n; ++l) {
    int value = 0;
    for (int r = l; r < n; ++r) {
      value = (value * 10 + (s[size_t(r)] - '0')) % p;
      number[size_t(l)][size_t(r)] = value;
    }
  }
  for (int v = 0; v < p; ++v) {
    const vector<int> starts = cutSides(v);
    if (starts.empty()) continue;
    string signs(size_t(n), ' ');
    for (int c = 0; c <= k; ++c) {
      const int end = c == k ? n : starts[size_t(c + 1)];
      if (c > 0) signs[size_t(starts[size_t(c)] - 1)] = '=';
      markSide(starts[size_t(c)], end, v, signs);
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
    cout << solve() << '\n';
  }
  return 0;
}
