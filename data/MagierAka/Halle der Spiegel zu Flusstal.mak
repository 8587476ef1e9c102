Halle der Spiegel zu Flusstal
Antimagie
3
4
7
2
6
0
1
2
2
1
Spiegelschild
Antimagie
elfisch
5
Zauberknoten lösen
Antimagie
gildenmagisch
4
Bann der Funken
Antimagie
gildenmagisch
4
Schutzkreis gegen Geister
Antimagie
borbaradianisch
1
