#!/usr/bin/env python3
# Draws the hairdresser sheet (hairdresser.svg beside this file) and the
# town's customers and petals (../town/hairdresser.svg): python3 _sheet.py
import math, os
os.chdir(os.path.dirname(os.path.abspath(__file__)))
INK="#3d3552"
# Petals: eight outlines, each drawn pointing up about its middle, ~110 x 150.
PETALS = [
 # (fill, dark, path)
 ("#ef5d5d","#c9484f","M0-70a58 58 0 1 1 0 132a58 58 0 1 1 0-132z" ),                       # round
 ("#9a72d1","#7d58b3","M0-78q62 50 0 156q-62-106 0-156z"),                                  # almond
 ("#f5879f","#e0607f","M0 74q-78-52-62-106q16-42 62-16q46-26 62 16q16 54-62 106z"),         # heart (point down, lobes up)
 ("#4a9fe0","#377fc0","M0-78q58 70 52 110a52 52 0 0 1-104 0q-6-40 52-110z"),                # teardrop
 ("#ffc940","#e5ac3a","M-50 70v-92l25 28l25-58l25 58l25-28v92q-50 18-100 0z"),               # tulip (three points)
 ("#ff9a4d","#e57a33","M0 74l-62-96q12-34 31-20q10-32 31-10q21-22 31 10q19-14 31 20z"),       # fan (scalloped top)
 ("#57b574","#3f9b62","M0-80l22 26l-12 8l20 24l-14 8l18 26l-34 62l-34-62l18-26l-14-8l20-24l-12-8z"), # feather zigzag
 ("#9fe0ee","#4a9fe0","M0-78l54 78l-54 78l-54-78z"),                                         # diamond
]
def petal(i, scale=1.0, guide=False):
    f,d,p = PETALS[i]
    hi = '<ellipse cx="-18" cy="-22" rx="12" ry="18" fill="#fff" fill-opacity=".45" transform="rotate(-20 -18 -22)"/>'
    shade = f'<path d="{p}" fill="{d}" transform="translate(7 6)"/>'
    body = f'<path d="{p}" fill="{f}"/>'
    vein = f'<path d="M0 50V-30" stroke="{d}" stroke-width="6" stroke-opacity=".55"/>'
    if i in (4,5): vein = f'<path d="M0 50V0" stroke="{d}" stroke-width="6" stroke-opacity=".55"/>'
    inner = shade + body + vein + hi
    if scale != 1.0:
        return f'<g transform="scale({scale})">{inner}</g>'
    return inner

LEAVES = [  # leaf head colour, dark, stalk colour, cheek, shape (rx, ry, tip)
 ("#57b574","#3f9b62","#3f9b62","#f9b4c2"),
 ("#b4de7c","#8fc45a","#57b574","#f5879f"),
 ("#ffc940","#e5ac3a","#94603d","#ef5d5d"),
 ("#ff9a4d","#e57a33","#94603d","#f9b4c2"),
 ("#ef5d5d","#c9484f","#94603d","#ffc08a"),
 ("#9a72d1","#7d58b3","#3f9b62","#f9b4c2"),
 ("#3f9b62","#2f7d4e","#94603d","#f9b4c2"),
 ("#f5879f","#e0607f","#3f9b62","#ffc08a"),
]
SMOCKS = ["#ffc940","#4a9fe0","#9a72d1","#57b574","#4a9fe0","#ffc940","#ef5d5d","#9fe0ee"]

def eyes(kind, s=1.0):
    def open_eye(x, r=1.0):
        return (f'<g transform="translate({x} 0) scale({r})"><ellipse rx="13" ry="17" fill="{INK}"/>'
                f'<circle cx="-4" cy="-6" r="5.2" fill="#fff"/><circle cx="4.5" cy="6" r="2.3" fill="#fff" fill-opacity=".8"/></g>')
    if kind == 0: return open_eye(-36)+open_eye(36)
    if kind == 1: return f'<path d="M-52 4q16-20 32 0M20 4q16-20 32 0" fill="none" stroke="{INK}" stroke-width="8"/>'
    if kind == 2: return open_eye(-36)+f'<path d="M20 2q16-14 32 0" fill="none" stroke="{INK}" stroke-width="8"/>'
    if kind == 3: return open_eye(-38,1.25)+open_eye(38,1.25)
    if kind == 4: return (open_eye(-36)+open_eye(36)+
                          f'<g fill="none" stroke="#8d87a8" stroke-width="7"><circle cx="-36" r="27"/><circle cx="36" r="27"/><path d="M-9 0h18"/></g>')
    if kind == 5: return f'<path d="M-52 -4q16 14 32 0M20 -4q16 14 32 0" fill="none" stroke="{INK}" stroke-width="8"/>'
    if kind == 6: return open_eye(-34,0.85)+open_eye(34,0.85)+f'<path d="M-52-30l26 6M52-30l-26 6" stroke="{INK}" stroke-width="6"/>'
    return open_eye(-36)+open_eye(36)+f'<path d="M-50-28q14-10 28-4M50-28q-14-10-28-4" fill="none" stroke="{INK}" stroke-width="6"/>'

def mouth(kind):
    if kind in (0,4): return f'<path d="M-22 0q11 14 22 0q11 14 22 0" fill="none" stroke="{INK}" stroke-width="6"/>'
    if kind in (1,5): return f'<path d="M-24-4q24 8 48 0q-4 34-24 34t-24-34z" fill="#7a3550"/><path d="M-13 22q13-14 26 0q-13 12-26 0z" fill="#f5879f"/>'
    if kind == 2: return f'<path d="M-20 0q20 16 40 0" fill="none" stroke="{INK}" stroke-width="6"/><path d="M6 8q8 16 16 2" fill="#f5879f"/>'
    if kind == 3: return f'<ellipse cy="8" rx="12" ry="15" fill="#7a3550"/><path d="M-7 16q7-7 14 0q-7 6-14 0z" fill="#f5879f"/>'
    if kind == 6: return f'<path d="M-18 4q18 10 36 0" fill="none" stroke="{INK}" stroke-width="6"/>'
    return f'<path d="M-16 0q16 18 32 0z" fill="#7a3550"/>'

def extra(kind):
    if kind == 2: return '<g fill="#94603d" fill-opacity=".45"><circle cx="-70" cy="44" r="4"/><circle cx="-58" cy="52" r="4"/><circle cx="-78" cy="56" r="4"/><circle cx="70" cy="44" r="4"/><circle cx="58" cy="52" r="4"/><circle cx="78" cy="56" r="4"/></g>'
    if kind == 5: return '<g transform="translate(86 -96) rotate(20)"><path d="M0 0l-34-20v40zM0 0l34-20v40z" fill="#4a9fe0"/><circle r="10" fill="#377fc0"/></g>'
    if kind == 7: return '<g transform="translate(-84 -100) rotate(-25)"><circle r="20" fill="#ffc940"/><circle cx="0" cy="0" r="8" fill="#fffaf0"/></g>'
    return ''

def leaf_head(i, headR=150):
    f,d,stalk,cheek = LEAVES[i]
    rx, ry = headR, headR*1.04
    # leaf outline with a little tip on top
    tip = f'M0 {-ry-34}q{rx*0.55} {ry*0.25} {rx} {ry+34}a{rx} {ry} 0 0 1 {-2*rx} 0q{rx*0.45} {-ry} {rx} {-ry-34}z'
    out = []
    out.append(f'<path d="{tip}" fill="{d}" transform="translate(10 10)"/>')
    out.append(f'<path d="{tip}" fill="{f}"/>')
    out.append(f'<path d="M0 {-ry-20}Q{-20} {-40} 0 {ry*0.05}" fill="none" stroke="{d}" stroke-width="7" stroke-opacity=".5"/>')
    out.append(f'<ellipse cx="{-rx*0.5}" cy="{-ry*0.5}" rx="26" ry="40" fill="#fff" fill-opacity=".35" transform="rotate(35 {-rx*0.5} {-ry*0.5})"/>')
    out.append(f'<g transform="translate(0 10)">{eyes(i)}</g>')
    out.append(f'<g fill="{cheek}" fill-opacity=".8"><ellipse cx="-76" cy="46" rx="22" ry="14"/><ellipse cx="76" cy="46" rx="22" ry="14"/></g>')
    out.append(f'<g transform="translate(0 62)">{mouth(i)}</g>')
    out.append(extra(i))
    return ''.join(out)

def customer(i):
    # a bust: shoulders in a smock below, the head drawn about its middle
    smock = SMOCKS[i]
    f,d,stalk,cheek = LEAVES[i]
    body = (f'<path d="M-120 300q0-120 120-130q120 10 120 130z" fill="{smock}"/>'
            f'<path d="M40 176q80 30 80 124h-50z" fill="{INK}" fill-opacity=".1"/>'
            f'<path d="M-40 172l40 40l40-40" fill="none" stroke="#fffaf0" stroke-width="14"/>'
            f'<rect x="-16" y="140" width="32" height="40" rx="12" fill="{stalk}"/>')
    return body + leaf_head(i)

def customer_small(i):
    # the town's customer: a whole leaf on stalk legs, drawn about its feet;
    # the head's middle lies 90 above the feet
    smock = SMOCKS[i]
    f,d,stalk,cheek = LEAVES[i]
    s = 0.24
    return (f'<ellipse rx="40" ry="8" fill="{INK}" fill-opacity=".14"/>'
            f'<path d="M-12-28v24M12-28v24" stroke="{stalk}" stroke-width="8"/><path d="M-20-4h10M10-4h10" stroke="#ef5d5d" stroke-width="8"/>'
            f'<path d="M-30-28q0-34 30-38q30 4 30 38z" fill="{smock}"/>'
            f'<path d="M-30-40q-14 10-18 26M30-40q14 10 18 26" stroke="{stalk}" stroke-width="7" fill="none"/>'
            f'<g transform="translate(0 -96) scale({s})">{leaf_head(i)}</g>')
sprites = []  # (id, cellw, cellh, content, extra attrs)
def add(id_, w, h, content, attrs=''):
    sprites.append((id_, w, h, content, attrs))

# room: wallpaper tile, stripes of the building's pale cyan with a pink dot row
add("wall", 512, 512, '<rect x="-256" y="-256" width="512" height="512" fill="#eef9fb"/>'
    '<g fill="#dcf3f7"><rect x="-224" y="-256" width="80" height="512"/><rect x="32" y="-256" width="80" height="512"/></g>'
    '<g fill="#f9b4c2" fill-opacity=".5"><circle cx="-56" cy="-128" r="9"/><circle cx="200" cy="-128" r="9"/><circle cx="-56" cy="128" r="9"/><circle cx="200" cy="128" r="9"/></g>')
add("floor", 512, 256, '<rect x="-256" y="-128" width="512" height="256" fill="#f9e2e6"/>'
    '<g fill="#f5cdd5"><rect x="-256" y="-128" width="128" height="128"/><rect x="0" y="-128" width="128" height="128"/><rect x="-128" y="0" width="128" height="128"/><rect x="128" y="0" width="128" height="128"/></g>'
    '<rect x="-256" y="-128" width="512" height="14" fill="#e0607f" fill-opacity=".35"/>')
add("skirting", 512, 64, '<rect x="-256" y="-32" width="512" height="64" fill="#f5879f"/><rect x="-256" y="-32" width="512" height="14" fill="#ffc4cf"/><rect x="-256" y="18" width="512" height="14" fill="#e0607f"/>')
add("window", 520, 560, '<ellipse cy="262" rx="240" ry="12" fill="#3d3552" fill-opacity=".10"/>'
    '<path d="M-230 240v-280a230 200 0 0 1 460 0v280z" fill="#fffaf0"/>'
    '<path d="M-200 220v-260a200 176 0 0 1 400 0v260z" fill="#9fe0ee"/>'
    '<path d="M-200 150q80-60 170-30t230-10v110h-400z" fill="#b4de7c"/><path d="M-200 180q120-50 220-10t180-10v60h-400z" fill="#57b574"/>'
    '<g transform="translate(-100 120)"><rect x="-8" y="0" width="16" height="46" rx="6" fill="#94603d"/><circle cy="-20" r="40" fill="#f5879f"/><circle cx="-10" cy="-28" r="24" fill="#f9b4c2"/></g>'
    '<circle cx="110" cy="-120" r="34" fill="#ffdf8a"/>'
    '<g fill="#fff" fill-opacity=".9"><ellipse cx="-40" cy="-140" rx="46" ry="18"/><ellipse cx="-6" cy="-152" rx="30" ry="16"/></g>'
    '<path d="M0-216v436M-200 40h400" stroke="#fffaf0" stroke-width="18"/>'
    '<rect x="-250" y="226" width="500" height="30" rx="15" fill="#f5879f"/>')
# the sign over the mirror: scissors and a comb on a pink plate, no word
add("sign", 560, 240, '<rect x="-260" y="-100" width="520" height="200" rx="100" fill="#e0607f" transform="translate(8 8)"/>'
    '<rect x="-260" y="-100" width="520" height="200" rx="100" fill="#f5879f"/><rect x="-236" y="-78" width="472" height="156" rx="78" fill="#fffaf0"/>'
    '<g transform="translate(-90 0) rotate(-30)"><g stroke="#9a72d1" stroke-width="16" fill="none"><circle cx="-30" cy="50" r="26"/><circle cx="30" cy="50" r="26"/></g>'
    '<path d="M-16 26l66-100M16 26l-66-100" stroke="#8d87a8" stroke-width="16"/><circle r="9" fill="#ffc940"/></g>'
    '<g transform="translate(100 0) rotate(15)"><rect x="-70" y="-34" width="140" height="30" rx="12" fill="#4a9fe0"/>'
    '<path d="M-60-6v34M-40-6v34M-20-6v34M0-6v34M20-6v34M40-6v34M60-6v34" stroke="#4a9fe0" stroke-width="10"/></g>')
add("lamp", 200, 300, '<path d="M0-150v80" stroke="#8d87a8" stroke-width="8"/><path d="M-80 30q0-100 80-100t80 100z" fill="#f5879f"/>'
    '<path d="M30-60q50 20 50 90h-30z" fill="#e0607f"/><ellipse cy="30" rx="80" ry="12" fill="#e0607f"/><circle cy="52" r="22" fill="#ffdf8a"/>')
add("plant", 260, 420, '<ellipse cy="200" rx="100" ry="14" fill="#3d3552" fill-opacity=".12"/>'
    '<path d="M-70 90h140l-20 110h-100z" fill="#4a9fe0"/><path d="M30 90h40l-20 110h-30z" fill="#377fc0"/><rect x="-80" y="80" width="160" height="26" rx="12" fill="#9fe0ee"/>'
    '<g fill="#57b574"><path d="M0 80q-110-60-70-200q60 60 70 200z"/><path d="M0 80q100-80 60-190q-70 70-60 190z"/><path d="M0 80q-10-130 20-200q30 110-20 200z" fill="#3f9b62"/></g>')
# a shelf of bottles and a towel, the tools of the trade
add("tools-shelf", 520, 320, '<ellipse cy="146" rx="230" ry="12" fill="#3d3552" fill-opacity=".10"/>'
    '<rect x="-240" y="100" width="480" height="34" rx="14" fill="#b57a4e"/><rect x="-240" y="120" width="480" height="14" rx="7" fill="#94603d"/>'
    '<g transform="translate(-170 100)"><rect x="-30" y="-120" width="60" height="120" rx="20" fill="#ef5d5d"/><rect x="-12" y="-150" width="24" height="34" rx="6" fill="#fffaf0"/><rect x="-20" y="-90" width="40" height="40" rx="10" fill="#fffaf0" fill-opacity=".6"/></g>'
    '<g transform="translate(-80 100)"><rect x="-26" y="-90" width="52" height="90" rx="24" fill="#9a72d1"/><circle cy="-102" r="16" fill="#cfc3e6"/></g>'
    '<g transform="translate(20 100)"><rect x="-36" y="-140" width="72" height="140" rx="16" fill="#4a9fe0"/><path d="M0-140v-22h28" stroke="#8d87a8" stroke-width="10" fill="none"/><rect x="-24" y="-100" width="48" height="30" rx="8" fill="#9fe0ee"/></g>'
    '<g transform="translate(150 100)"><path d="M-70 0v-80q0-20 20-20h100q20 0 20 20v80z" fill="#ffc940"/><path d="M-70-50h140M-70-30h140" stroke="#fffaf0" stroke-width="8"/></g>')
# the hair dryer stand in the corner
add("dryer", 360, 620, '<ellipse cy="300" rx="120" ry="16" fill="#3d3552" fill-opacity=".12"/>'
    '<rect x="-12" y="-120" width="24" height="410" rx="12" fill="#8d87a8"/><ellipse cy="290" rx="90" ry="18" fill="#8d87a8"/>'
    '<path d="M-150-120q0-160 150-160t150 160q0 40-40 40h-220q-40 0-40-40z" fill="#f5879f"/><path d="M60-260q90 40 90 140q0 40-40 40h-40z" fill="#e0607f"/>'
    '<rect x="-150" y="-110" width="300" height="24" rx="12" fill="#fffaf0"/><ellipse cx="-70" cy="-200" rx="30" ry="44" fill="#fff" fill-opacity=".4" transform="rotate(30 -70 -200)"/>')
# the salon chair on its round podium, where the small customer sits
add("podium", 620, 420, '<ellipse cy="170" rx="290" ry="38" fill="#3d3552" fill-opacity=".12"/>'
    '<path d="M-280 100h560v50q0 30-30 30h-500q-30 0-30-30z" fill="#e0607f"/><ellipse cy="100" rx="280" ry="42" fill="#f5879f"/><ellipse cx="-90" cy="90" rx="90" ry="14" fill="#ffc4cf"/>'
    '<rect x="-16" y="-20" width="32" height="120" fill="#8d87a8"/>'
    '<path d="M-170-60h340q20 0 20 20v20q0 20-20 20h-340q-20 0-20-20v-20q0-20 20-20z" fill="#4a9fe0"/><path d="M120-60h50q20 0 20 20v40h-70z" fill="#377fc0"/>'
    '<rect x="-210" y="-120" width="50" height="110" rx="25" fill="#4a9fe0"/><rect x="160" y="-120" width="50" height="110" rx="25" fill="#377fc0"/>'
    '<rect x="-150" y="-200" width="300" height="150" rx="60" fill="#4a9fe0"/><path d="M80-200h10q60 0 60 60v30q0 60-60 60h-10z" fill="#377fc0"/><ellipse cx="-80" cy="-160" rx="40" ry="16" fill="#9fe0ee" fill-opacity=".7"/>')
# the big mirror's frame; the glass is the hair area's own picture
add("mirror-frame", 1180, 1260, '<ellipse cy="600" rx="420" ry="26" fill="#3d3552" fill-opacity=".10"/>'
    '<ellipse rx="560" ry="600" fill="#e5ac3a" transform="translate(10 12)"/><ellipse rx="560" ry="600" fill="#ffc940"/>'
    '<ellipse rx="520" ry="560" fill="#e5ac3a"/>'
    '<g fill="#ffdf8a"><circle cy="-580" r="34"/><circle cx="-548" r="26"/><circle cx="548" r="26"/><circle cy="580" r="26"/></g>'
    '<path d="M-420-300q120-220 360-250" fill="none" stroke="#ffe9b3" stroke-width="24"/>')
def glass(tint, deco):
    return (f'<ellipse rx="505" ry="545" fill="{tint}"/>'
            f'<path d="M-380-260q80-160 240-210M-330-140q60-140 180-190" fill="none" stroke="#fff" stroke-width="26" stroke-opacity=".6"/>' + deco)
add("glass-first", 1030, 1110, glass("#e2f6fa", '<g fill="#fff" fill-opacity=".5"><circle cx="300" cy="-300" r="18"/><circle cx="360" cy="-200" r="10"/></g>'))
add("glass-second", 1030, 1110, glass("#f0e8f4", '<g fill="#fff" fill-opacity=".5"><circle cx="300" cy="-300" r="18"/><circle cx="360" cy="-200" r="10"/><circle cx="-320" cy="300" r="14"/></g>'))
add("glass-free", 1030, 1110, glass("#fdf3df", '<g fill="#ffe9b3"><circle cx="300" cy="-300" r="20"/><circle cx="360" cy="-200" r="12"/><circle cx="-320" cy="300" r="16"/><circle cx="-250" cy="380" r="10"/></g>'))
# the cards: a head drawn in the middle; a pattern card's petals lie around it
def card(back, dark, extra=''):
    return (f'<rect x="-170" y="-230" width="340" height="460" rx="34" fill="{dark}" transform="translate(8 10)"/>'
            f'<rect x="-170" y="-230" width="340" height="460" rx="34" fill="{back}"/>'
            f'<rect x="-146" y="-206" width="292" height="412" rx="22" fill="#fffaf0"/>'
            f'<g transform="translate(0 20)"><circle r="62" fill="#b4de7c"/><path d="M0-86q30 10 50 40a62 62 0 1 1-100 0q20-30 50-40z" fill="#b4de7c"/>'
            f'<g fill="#3d3552"><circle cx="-20" cy="-4" r="7"/><circle cx="20" cy="-4" r="7"/></g><path d="M-12 22q12 10 24 0" fill="none" stroke="#3d3552" stroke-width="5"/>'
            f'<path d="M-40 80q40-30 80 0v40h-80z" fill="#ffc940"/></g>' + extra)
add("card-pattern", 380, 500, card("#4a9fe0", "#377fc0"))
add("card-pattern-big", 380, 500, card("#9a72d1", "#7d58b3"))
free_petals = ''.join(
    f'<g transform="translate({round(108*math.sin(math.radians(a))*sgn,1)} {round(20-108*math.cos(math.radians(a)),1)}) rotate({-a*sgn if sgn<0 else a}) scale(0.32)"><path d="{PETALS[k][2]}" fill="{PETALS[k][0]}"/></g>'
    for k,(a,sgn) in enumerate([(30,-1),(70,-1),(110,-1),(150,-1),(30,1),(70,1),(110,1),(150,1)]))
add("card-free", 380, 500, card("#ff9a4d", "#e57a33", free_petals))
add("holder", 460, 580, '<ellipse cy="270" rx="200" ry="18" fill="#3d3552" fill-opacity=".12"/>'
    '<rect x="-200" y="-260" width="400" height="520" rx="40" fill="#e0607f" transform="translate(8 10)"/>'
    '<rect x="-200" y="-260" width="400" height="520" rx="40" fill="#f5879f"/>'
    '<rect x="-170" y="-230" width="340" height="460" rx="34" fill="none" stroke="#fffaf0" stroke-width="10" stroke-dasharray="30 24"/>'
    '<path d="M-60 0h120M0-60v120" stroke="#fffaf0" stroke-width="18" stroke-opacity=".7"/>')
# the petal shelf: a cabinet of eight cubbies, and a little dish in each
cubbies = ''.join(f'<rect x="{-150+c*160-70}" y="{-330+r*190-80}" width="140" height="160" rx="24" fill="#ffe4ea"/>'
                  f'<rect x="{-150+c*160-70}" y="{-330+r*190+60}" width="140" height="20" rx="10" fill="#f9b4c2"/>'
                  for r in range(4) for c in range(2))
add("shelf", 360, 820, '<rect x="-170" y="-400" width="340" height="800" rx="40" fill="#e0607f" transform="translate(8 10)"/>'
    '<rect x="-170" y="-400" width="340" height="800" rx="40" fill="#f5879f"/>' + cubbies)
add("dish", 160, 60, '<ellipse cy="6" rx="70" ry="22" fill="#8d87a8" fill-opacity=".5"/><ellipse rx="70" ry="20" fill="#fffaf0"/><ellipse rx="50" ry="11" fill="#e2d9f2"/>')
for i in range(8):
    add(f"petal-{i+1}", 170, 190, petal(i))
for i in range(8):
    add(f"customer-{i+1}", 360, 560, customer(i))
# the till's badge: a coin on the till, which brings the till
add("till-badge", 240, 240, '<circle r="110" fill="#e0607f" transform="translate(6 8)"/><circle r="110" fill="#f5879f"/><circle r="86" fill="#fffaf0"/>'
    '<rect x="-54" y="-20" width="108" height="70" rx="14" fill="#4a9fe0"/><rect x="-40" y="-50" width="80" height="34" rx="8" fill="#9fe0ee"/>'
    '<circle cx="30" cy="-66" r="26" fill="#ffc940"/><circle cx="30" cy="-66" r="14" fill="#e5ac3a"/>')
add("dim", 64, 64, '<rect x="-32" y="-32" width="64" height="64" fill="#3d3552" fill-opacity=".45"/>', ' data-slice="16 16 16 16"')

# pack into a sheet
W = 4000
x = y = 0; rowh = 0; out = []
for id_, w, h, content, attrs in sprites:
    if x + w > W:
        x = 0; y += rowh + 20; rowh = 0
    cx, cy = x + w//2, y + h//2
    out.append(f'<g id="{id_}" transform="translate({cx} {cy})"{attrs}>\n{content}\n</g>')
    x += w + 20; rowh = max(rowh, h)
H = y + rowh + 20
head = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" stroke-linecap="round" stroke-linejoin="round">\n'
 '<!-- The hairdresser: its room in the building\'s pale blue stripes and pink\n'
 '     (wallpaper, floor, window, sign, lamp, plant, the shelf of bottles and\n'
 '     the dryer), the salon chair on its podium, the big mirror with a glass\n'
 '     for each card, the three cards and their holder, the cabinet of petal\n'
 '     stacks, eight petals that differ in outline (round, almond, heart,\n'
 '     drop, tulip, fan, feather, diamond) drawn pointing up about their\n'
 '     middle, eight leaf customers with faces of their own drawn about the\n'
 '     middle of the head, and the till\'s badge. No word anywhere.\n'
 '     Made by the script beside it. -->\n')
open('hairdresser.svg','w').write(head + '\n'.join(out) + '\n</svg>\n')
print(W,H)

# The town's side: the customers as they stand in the town, drawn about their
# feet with the head's middle 240 above them, the petals at the size they have
# around such a head, and the scissors over the salon garden's sign.
town = []
for i in range(8):
    town.append((f"customer-{i+1}", 330, 430, f'<g transform="scale(2.5)">{customer_small(i)}</g>'))
for i in range(8):
    town.append((f"petal-{i+1}", 80, 80, petal(i, 0.375)))
town.append(("salon-scissors", 130, 130,
    '<g stroke="#9a72d1" stroke-width="12" fill="none"><circle cx="-22" cy="36" r="18"/><circle cx="22" cy="36" r="18"/></g>'
    '<path d="M-12 20l48-72M12 20l-48-72" stroke="#8d87a8" stroke-width="12"/><circle r="7" fill="#ffc940"/>'))
town.append(("salon-signpost", 80, 200,
    '<ellipse cy="0" rx="30" ry="7" fill="#3d3552" fill-opacity=".14"/><rect x="-7" y="-180" width="14" height="180" rx="7" fill="#b57a4e"/>'
    '<circle cy="-170" r="40" fill="#f5879f"/><circle cy="-170" r="32" fill="#fffaf0"/>'))
x = 0; out = []
for id_, w, h, content in town:
    out.append(f'<g id="{id_}" transform="translate({x + w//2} {h - 30 if id_.startswith("customer") or id_ == "salon-signpost" else h//2})">\n{content}\n</g>')
    x += w + 16
open('../town/salon.svg', 'w').write(
    f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {x} 440" stroke-linecap="round" stroke-linejoin="round">\n'
    '<!-- The hairdresser\'s customers in the town, eight leaf characters with\n'
    '     faces of their own drawn about their feet, the petals they wear, and\n'
    '     the salon garden\'s sign with its scissors. Made by\n'
    '     assets/hairdresser/_sheet.py. -->\n' + '\n'.join(out) + '\n</svg>\n')
