"""bench/growth's parts that can be tested on their own: the costs read from the programs'
headers, and the fit of measured times against them."""
