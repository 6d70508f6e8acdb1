// Wrong: appends each item's copies with line = line + copies, copying the whole line every time
//
// Answers: m, n, then n cumulative counts on standard input; item i as many times as its count
//   rises above the one before, on one line.
// Method: streams the counts; builds the text of each item's copies, then a new line of the text
//   so far and those copies; writes the line at the end.
// Cost: O(n·L) for a line of L bytes: about 3·10^11 bytes copied for 10^5 counts and 10^6 items.
// Right on: every test, given the time.
// Wrong or stops on: too slow on many rising counts with a long expansion.
#include <iostream>
#include <string>

using namespace std;

int main() {
  ios::sync_with_stdio(false);
  int m = 0, n = 0;
  if (!(cin >> m >> n)) return 0;
  string line;
  int prev = 0;
  for (int i = 1; i <= n; ++i) {
    int c = 0;
    if (!(cin >> c)) break;
    string copies;
    for (int k = prev; k < c; ++k) copies += to_string(i) + " ";
    line = line + copies;
    prev = c;
  }
  cout << line << "\n";
  return 0;
}
