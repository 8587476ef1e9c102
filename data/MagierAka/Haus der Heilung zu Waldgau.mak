Haus der Heilung zu Waldgau
Heilung
4
5
7
2
5
5
2
3
4
1
0
11
-1
Wunden schließen (kleine Form)
Heilung
gildenmagisch
6
Wunden schließen (große Form)
Heilung
gildenmagisch
3
Fieberkühle
Heilung
satuarisch
2
Gift austreiben
Heilung
druidisch
1
