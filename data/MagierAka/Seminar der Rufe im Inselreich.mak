Seminar der Rufe im Inselreich
Beschwörung
4
4
7
2
4
13
1
2
0
1
6
0
-1
Pakt der Schatten
Beschwörung I
gildenmagisch
3
Ruf des Feuergeistes
Beschwörung III
gildenmagisch
2
Stundenglas anhalten
Beschwörung II
gildenmagisch
0
Ferngespräch
Verständigung
gildenmagisch
2
