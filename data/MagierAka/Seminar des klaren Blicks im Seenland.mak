Seminar des klaren Blicks im Seenland
Hellsicht
4
4
7
1
4
13
2
6
3
1
2
7
1
Zauberkraft spüren
Hellsicht
gildenmagisch
6
Wahrheit erspüren
Hellsicht
druidisch
3
Blick durch die Wand
Hellsicht
gildenmagisch
2
Auge des Raben
Hellsicht
satuarisch
0
