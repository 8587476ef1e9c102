Turm der Wandlung zu Hochmoor
Verwandlung von Unbelebtem
4
4
0
2
4
8
1
5
15
1
1
0
-1
Licht im Kristall
Verwandlung von Unbelebtem
gildenmagisch
5
Schloss öffnen
Verwandlung von Unbelebtem
gildenmagisch
3
Holz zu Stein
Verwandlung von Unbelebtem
geodisch
1
Tanzende Töpfe
Verwandlung von Unbelebtem
schelmisch
0
