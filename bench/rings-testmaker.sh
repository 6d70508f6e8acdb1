# The generator reads no input. Sparse sides of large rings (the set branch, 10^6 passages), and
# every side of rings 1 … 1000 filled to capacity (4·10^6 passages, about 8·10^9 draws, since each
# passage of ring 1000 comes from one value of x in 10^6).
measure "C = 100000, n = 10^6 (sparse sides)" /dev/null rings-testmaker 100000 1000000 1
measure "C = 1000, n = 4·10^6 (every side full)" /dev/null rings-testmaker 1000 4000000 1
