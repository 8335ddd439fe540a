#!/usr/bin/env python3
"""Writes the seed inputs of the file-reader fuzz targets into fuzz/corpus/<target>/: small
archives made here (not copies of real ones), each whole and with one fault a reader must
refuse or accept by the game's rules, user-tables files, settings files, and system, matrix
and filter files, and progression files. Run it again
after changing a layout: python3 fuzz/semi.py"""
import math
import os
import struct

QUI = os.path.dirname(os.path.abspath(__file__))


def scrivi(target, nome, dati):
    cartella = os.path.join(QUI, 'corpus', target)
    os.makedirs(cartella, exist_ok=True)
    with open(os.path.join(cartella, nome), 'wb') as f:
        f.write(dati)


def i16(v):
    return struct.pack('<h', v)


def i32(v):
    return struct.pack('<i', v)


def data(anno, mese, giorno, ora=0):
    import datetime
    return float((datetime.date(anno, mese, giorno) - datetime.date(1899, 12, 30)).days) + ora / 24.0


# Per game: version word, first column, number of columns, bytes of prize record per draw.
GIOCHI = {
    'lotto': (0, 1, 55, 0),
    'superenalotto': (1, 1, 8, 144),
    'svt': (3, 1, 6, 0),
    'vincicasa': (4, 1, 5, 0),
    'eurojackpot': (5, 1, 7, 0),
    'winforlife': (6, 0, 12, 0),
    'millionday': (7, 1, 5, 0),
}


def righe(nome, n):
    """n valid draws of the game, positions in file order."""
    r = []
    for e in range(1, n + 1):
        if nome == 'lotto':
            riga = []
            for w in range(11):
                riga += [(w * 7 + p * 11 + e) % 90 + 1 for p in range(1, 6)]
        elif nome == 'superenalotto':
            riga = [p * 10 + e for p in range(1, 9)]
        elif nome == 'svt':
            riga = [p * 10 + e for p in range(1, 7)]
        elif nome == 'vincicasa':
            riga = [p * 6 + e for p in range(1, 6)]
        elif nome == 'eurojackpot':
            riga = [p * 8 + e for p in range(1, 6)] + [e, e + 1]
        elif nome == 'winforlife':
            riga = [e] + [2 * p - (e % 2) for p in range(1, 11)] + [e]
        else:
            riga = [p * 10 + e for p in range(1, 6)]
        r.append(riga)
    return r


def date(nome, n):
    if nome == 'winforlife':
        return [data(2024, 1, 5, 7 + e) for e in range(1, n + 1)]
    return [data(2024, 1, 2) + 2 * (e - 1) for e in range(1, n + 1)]


def codifica(nome, r, d):
    versione, _, colonne, quota = GIOCHI[nome]
    n = len(r)
    out = i16(versione) + i16(n)
    if nome == 'lotto':
        # Position-major, wheels fastest: column (pos, wheel) holds draw 1..n.
        for pos in range(5):
            for w in range(11):
                out += bytes(r[e][w * 5 + pos] for e in range(n))
        out += b''.join(struct.pack('<d', x) for x in d)
    else:
        out += b''.join(struct.pack('<d', x) for x in d)
        for c in range(colonne):
            out += bytes(r[e][c] for e in range(n))
        out += bytes(quota * n)
    return out + struct.pack('<i', 7)


def archivi():
    for nome in GIOCHI:
        t = 'archivio_%s_fuzz' % nome
        n = 5
        r, d = righe(nome, n), date(nome, n)
        buono = codifica(nome, r, d)
        scrivi(t, 'valido', buono)
        scrivi(t, 'corto', buono[:-1])
        scrivi(t, 'lungo', buono + b'\0')
        scrivi(t, 'conteggio-zero', buono[:2] + i16(0) + buono[4:])
        for tag, x in [('nan', math.nan), ('infinito', math.inf), ('oltre9999', 2958466.0), ('enorme', 1e300),
                       ('zero', 0.0)]:
            dd = list(d)
            dd[2] = x
            scrivi(t, 'data-' + tag, codifica(nome, r, dd))
        primo = 1 if nome == 'winforlife' else 0  # the first number column
        for tag, v in [('91', 91), ('255', 255), ('0', 0)]:
            rr = [list(x) for x in r]
            rr[2][primo] = v
            scrivi(t, 'numero-' + tag, codifica(nome, rr, d))
        rr = [list(x) for x in r]
        rr[2][primo + 1] = rr[2][primo]
        scrivi(t, 'ripetuto', codifica(nome, rr, d))
        casi = {
            'lotto': [('ruota-non-estratta', lambda x: x.__setitem__(slice(40, 45), [0] * 5)),
                      ('uno-zero-sulla-ruota', lambda x: x.__setitem__(12, 0))],
            'superenalotto': [('superstar-zero', lambda x: x.__setitem__(7, 0)),
                              ('superstar-come-un-numero', lambda x: x.__setitem__(7, x[1])),
                              ('jolly-come-un-numero', lambda x: x.__setitem__(6, x[1]))],
            'eurojackpot': [('euro-12', lambda x: x.__setitem__(6, 12)), ('euro-13', lambda x: x.__setitem__(6, 13)),
                            ('euro-uguali', lambda x: x.__setitem__(6, x[5]))],
            'winforlife': [('numerone-come-un-numero', lambda x: x.__setitem__(11, x[3])),
                           ('numerone-21', lambda x: x.__setitem__(11, 21)),
                           ('ordinale-qualsiasi', lambda x: x.__setitem__(0, 200))],
            'vincicasa': [('numero-41', lambda x: x.__setitem__(0, 41))],
            'millionday': [('numero-56', lambda x: x.__setitem__(0, 56))],
        }
        for tag, cambia in casi.get(nome, []):
            rr = [list(x) for x in r]
            cambia(rr[2])
            scrivi(t, tag, codifica(nome, rr, d))


def testo(s):
    b = s.encode('cp1252')
    return bytes([len(b)]) + b


def tabella(nome, formazioni):
    out = testo(nome) + i16(len(formazioni))
    for nota, gruppi in formazioni:
        out += testo(nota) + bytes([len(gruppi)])
        for g in gruppi:
            out += bytes([len(g)]) + bytes(g)
    return out


def tabelle():
    t = 'tabelle_fuzz'
    tre = [tabella('Prima', [('', [[1, 2, 3]]), ('nota', [[4, 5], [6, 90]])]),
           tabella('Seconda', [('', [[10, 20, 30, 40]])]),
           tabella('Terza', [('x', [[7], [8], [9]])])]
    buono = i16(3) + b''.join(tre)
    scrivi(t, 'valido', buono)
    scrivi(t, 'danneggiato-nella-seconda', i16(3) + tre[0] + tre[1][:-2])
    scrivi(t, 'numero-0', i16(1) + tabella('Zero', [('', [[0, 1]])]))
    scrivi(t, 'numero-91', i16(1) + tabella('Oltre', [('', [[91, 1]])]))
    scrivi(t, 'conteggio-negativo', i16(-1))
    scrivi(t, 'scambio', i16(1) + buono)


def ini():
    t = 'ini_fuzz'
    scrivi(t, 'impostazioni', b'[Default]\r\nLeggiTabelle=1\r\n[Archivio]\r\nInizioLO= 120 \r\n'
                              b'[RuoteDefault]\r\nBari=1\r\nNazionale=0\r\n')
    scrivi(t, 'senza-sezione', b'chiave=valore\r\n[]\r\n=\r\n[Default\r\n')
    scrivi(t, 'accenti', '[Note]\r\nTesto=città perché\r\n'.encode('cp1252'))


def testo16(s):
    b = s.encode('cp1252')
    return i16(len(b)) + b


def sistemi():
    t = 'sistema_fuzz'
    testi = ['01.02.03', '04.05.06.07', '90.1.2']
    buono = i32(len(testi)) + b''.join(testo16(x) for x in testi) + testo16('Nome') + testo16('Descr') + testo16('Autore')
    scrivi(t, 'valido', buono)
    scrivi(t, 'troncato', buono[:-1])
    scrivi(t, 'conteggio-enorme', i32(0x7fffffff) + buono[4:])
    scrivi(t, 'testo-negativo', i32(1) + i16(-1))


def kvs(v, k, g, i, colonne, autore='Autore', n=None, descrittore=None):
    n = len(colonne) if n is None else n
    d = descrittore if descrittore is not None else [n + 1, 0, k + 1, 0]
    out = i16(2) + i32(n) + bytes([k, v, k, g, i]) + i32(n) + i16(2) + b''.join(i32(x) for x in d)
    celle = bytearray((len(colonne) + 1) * (k + 1))
    for s, col in enumerate(colonne, 1):
        for p, x in enumerate(col, 1):
            celle[p * (len(colonne) + 1) + s] = x
    return out + bytes(celle) + autore.encode('cp1252').ljust(30)[:30]


def matrici():
    t = 'matrice_fuzz'
    fano = [[1, 2, 3], [1, 4, 5], [1, 6, 7], [2, 4, 6], [2, 5, 7], [3, 4, 7], [3, 5, 6]]
    scrivi(t, 'fano', kvs(7, 3, 2, 2, fano))
    rov = kvs(7, 3, 2, 2, fano, descrittore=[4, 0, 8, 0])
    scrivi(t, 'descrittore-rovescio', rov)
    scrivi(t, 'troncato', kvs(7, 3, 2, 2, fano)[:-1])
    scrivi(t, 'indice-oltre', kvs(7, 3, 2, 2, [[1, 2, 9]]))
    scrivi(t, 'colonne-2-alla-31', kvs(7, 3, 2, 2, [], n=0x7fffffff, descrittore=[-0x80000000, 0, 4, 0]))


def condizione(nome, tipo, divisore):
    out = testo16(nome) + i16(tipo) + i16(0) + i16(0) + i16(0)
    minimi = [divisore] + [-1.0] * 9
    out += b''.join(struct.pack('<d', x) for x in minimi + [-1.0] * 30)
    out += i16(0) * 89 + i16(1) * 21 + i16(0) * 21 + i16(-1)
    out += i16(-1) * 91 + i16(0) + i16(-1) + i16(0) * 179
    out += i16(0) * 4 + i16(-1) * 20 + i16(0)
    return out


def gruppo(nome, condizioni, padre, sottogruppi):
    n = len(condizioni)
    out = i16(n)
    out += (i16(1) + i32(n) + i32(1) + b''.join(condizioni)) if n else i16(0)
    out += i16(n) + testo16(nome) + i16(1) + i16(1) + i16(1)
    if n:
        conteggi = 2 * n + 1
        out += i16(2) + i32(conteggi) + i32(0) + i32(26) + i32(1) + i16(0) * (conteggi * 26)
    else:
        out += i16(0)
    return out + i16(padre) + i16(sottogruppi) + i16(-1)


def peso(nome):
    return i16(1) * 91 + testo16(nome) + i16(1) + i16(-1) * 11 + i32(0) + i16(0)


def filtri():
    t = 'filtro_fuzz'
    proprieta = testo16('Filtro') + testo16('Descrizione') + testo16('Autore')
    uno = i16(1) + gruppo('Radice', [condizione('Somma', 4, 10.0), condizione('Resti', 5, 7.0)], 0, 0)
    scrivi(t, 'valido', uno + proprieta + i16(1) + peso('Peso'))
    scrivi(t, 'albero', i16(3) + gruppo('Radice', [], 0, 2) + gruppo('A', [condizione('Pari', 2, -1.0)], 1, 0)
           + gruppo('B', [condizione('Resti', 5, 1e300)], 1, 0) + proprieta + i16(0))
    scrivi(t, 'troncato', (uno + proprieta + i16(0))[:-3])


def progressioni():
    t = 'progressione_fuzz'
    parametri = ['1', '0.5', '1000', '1', '100', '0', '1', '30', '0', '2', '1', '1', '2']

    def pgs(conteggio, poste, recupero='0', descrizione='"Prova, con virgola"'):
        righe = parametri + [conteggio, recupero, descrizione] + ['"%s"' % p for p in poste]
        return ('\r\n'.join(righe) + '\r\n').encode('cp1252')
    scrivi(t, 'valido', pgs('3', ['1,00', '2,50', '1234,50']))
    scrivi(t, 'tagliato', pgs('3', ['1,00', '2,50']))
    scrivi(t, 'coda', pgs('1', ['1,00', '2,00']))
    scrivi(t, 'conteggio-enorme', pgs('1.3e16', ['1,00']))
    scrivi(t, 'recupero-enorme', pgs('1', ['1,00'], recupero='-1E300'))
    scrivi(t, 'virgolette-aperte', pgs('1', ['1,00'], descrizione='"aperta'))
    scrivi(t, 'posta-enorme', pgs('1', ['99999999999999999999,99']))


archivi()
tabelle()
ini()
sistemi()
matrici()
filtri()
progressioni()
