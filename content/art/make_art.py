#!/usr/bin/env python3
"""Writes the game's SVG art: board pieces, guests, chefs, themes and effect sprites.

Run from anywhere: python3 content/art/make_art.py. Each folder it fills is one atlas (Game, Guest,
Chef, Theme). The pictures are drawn from a few shared shapes so the whole set keeps one style:
soft rounded outlines, a darker rim, a light top bevel and flat friendly colours.
"""
import colorsys
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CELL = 180  # SVG units of one board cell; 1 world unit on the board


def hexrgb(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgbhex(r, g, b):
    c = lambda v: max(0, min(255, int(round(v * 255))))
    return '#%02x%02x%02x' % (c(r), c(g), c(b))


def shade(h, light=0.0, sat=0.0):
    r, g, b = hexrgb(h)
    hh, ll, ss = colorsys.rgb_to_hls(r, g, b)
    ll = max(0.0, min(1.0, ll + light))
    ss = max(0.0, min(1.0, ss + sat))
    return rgbhex(*colorsys.hls_to_rgb(hh, ll, ss))


def svg(w, h, body, defs=''):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n') % (w, h, w, h, defs, body)


def write(folder, name, text):
    d = os.path.join(HERE, folder)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name + '.svg'), 'w') as f:
        f.write(text)


# ---------------------------------------------------------------------------------------------
# Crates. The number part of a level picks the hue (the same number keeps its colour in every
# suffix tier), the tier picks the trim, so neighbours differ in colour and tiers in decoration.

# One colour per number part: 2, 4, 8, ..., 2048 (base tier) and 4 .. 2048 (suffix tiers).
BASE_RAMP = ['#f3cf6b', '#f79a3e', '#ef6a4c', '#e9487f', '#c054c9', '#7f5cf0',
             '#3f83f4', '#22b3d6', '#21b98a', '#7cc43f', '#ffc814']
TIER_RAMP = BASE_RAMP[1:]  # suffix tiers start at "4"


def crate_colour(level):
    i = level - 1
    if i < 11:
        return BASE_RAMP[i], 0
    j = i - 11
    tier = 1 + j // 10
    base = TIER_RAMP[j % 10]
    # Higher tiers read a little deeper and richer.
    # Higher tiers read a little deeper and richer; gold stays bright.
    return shade(base, -0.02 * min(tier, 4) * (0.3 if j % 10 == 9 else 1.0), 0.05), tier


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180.0 / points)
        pts.append('%.1f,%.1f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return 'M' + ' L'.join(pts) + ' Z'


def crate_body(colour, uid):
    """The shared crate: rim, face, bevel, planks and a soft label plate."""
    rim = shade(colour, -0.22)
    light = shade(colour, 0.16)
    dark = shade(colour, -0.10)
    defs = ('<linearGradient id="g%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (uid, light, dark))
    b = [SHADOW]
    b.append('<rect x="6" y="8" width="168" height="166" rx="30" fill="%s"/>' % rim)
    b.append('<rect x="12" y="10" width="156" height="154" rx="25" fill="url(#g%s)"/>' % uid)
    # planks
    for yy in (58, 116):
        b.append('<rect x="18" y="%d" width="144" height="5" rx="2.5" fill="%s" opacity="0.35"/>' % (yy, rim))
    # top bevel highlight
    b.append('<path d="M30 18 H150 Q162 18 162 30 V34 Q120 26 90 26 Q60 26 18 34 V30 Q18 18 30 18 Z" '
             'fill="#ffffff" opacity="0.35"/>')
    # label plate: a darker inset, so the white number reads on every colour without a shadow
    b.append('<rect x="24" y="46" width="132" height="84" rx="24" fill="%s"/>' % shade(colour, 0.10))
    b.append('<rect x="24" y="48" width="132" height="82" rx="24" fill="%s"/>' % shade(colour, -0.17, -0.05))
    return defs, b


# The soft drop shadow every piece stands on, baked in so the board draws each piece once.
SHADOW = ('<rect x="11" y="15" width="166" height="163" rx="30" fill="#2e1420" opacity="0.22"/>')


def nails(fill, r=5.5):
    return ['<circle cx="%d" cy="%d" r="%.1f" fill="%s"/>' % (x, y, r, fill)
            for x, y in ((28, 28), (152, 28), (28, 150), (152, 150))]


def brackets(fill, edge):
    out = []
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx = 90 - sx * 72
        cy = 90 - sy * 71
        d = 'M%d %d h%d v%d h%d v%d h%d Z' % (cx, cy, sx * 34, sy * 12, -sx * 22, sy * 22, -sx * 12)
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (d, fill, edge))
    return out


def tier_trim(tier, colour):
    if tier == 0:
        return nails(shade(colour, -0.30))
    if tier == 1:  # K: silver brackets
        return brackets('#e4e9ef', '#8a96a3') + nails('#8a96a3', 3.5)
    if tier == 2:  # M: gold brackets and a star on top
        return brackets('#ffd75e', '#b8860b') + [
            '<path d="%s" fill="#fff3b0" stroke="#b8860b" stroke-width="2.5"/>' % star_path(90, 20, 15, 6.5)]
    if tier == 3:  # B: gem studs
        out = []
        for x, y in ((30, 30), (150, 30), (30, 150), (150, 150)):
            out.append('<path d="M%d %d l10 10 l-10 10 l-10 -10 Z" fill="#9ff3ff" stroke="#2a7f99" stroke-width="2"/>'
                       % (x, y - 10))
        return out
    if tier == 4:  # T: crown
        return brackets('#ffd75e', '#b8860b') + [
            '<path d="M62 26 L66 6 L78 18 L90 2 L102 18 L114 6 L118 26 Z" fill="#ffd75e" stroke="#b8860b" '
            'stroke-width="2.5" stroke-linejoin="round"/>',
            '<circle cx="90" cy="16" r="3.5" fill="#e9487f"/>']
    # two-letter tiers: rainbow sash
    cols = ['#ef6a4c', '#f7c948', '#7cc43f', '#22b3d6', '#7f5cf0']
    out = []
    for k, c in enumerate(cols):
        out.append('<path d="M%d 170 L%d 170 L170 %d L170 %d Z" fill="%s" opacity="0.85"/>'
                   % (118 + k * 10, 128 + k * 10, 118 + k * 10, 108 + k * 10, c))
    return out + ['<path d="%s" fill="#ffffff" stroke="#7f5cf0" stroke-width="2"/>' % star_path(90, 20, 14, 6)]


def crate(level):
    colour, tier = crate_colour(level)
    defs, body = crate_body(colour, 'c%03d' % level)
    body += tier_trim(tier, colour)
    if level == 11:  # the first big goal: a shining gold crate
        body += ['<path d="%s" fill="#fffbe0" opacity="0.9"/>' % star_path(150, 40, 12, 4, 4),
                 '<path d="%s" fill="#fffbe0" opacity="0.8"/>' % star_path(34, 138, 9, 3, 4)]
    return svg(CELL, CELL, '\n'.join(body), defs)


def special(kind):
    """Coin, chest, bomb and the two level-up pieces, each on the same cell size as a crate."""
    if kind == 'Coin':
        body = ['<ellipse cx="93" cy="168" rx="62" ry="10" fill="#2e1420" opacity="0.22"/>','<circle cx="90" cy="94" r="76" fill="#b8860b"/>',
                '<circle cx="90" cy="88" r="74" fill="#ffcf3f"/>',
                '<circle cx="90" cy="88" r="58" fill="#ffe07a" stroke="#e0a91c" stroke-width="5"/>',
                '<path d="M46 58 Q90 26 134 58" stroke="#ffffff" stroke-width="8" fill="none" opacity="0.55" '
                'stroke-linecap="round"/>']
        return svg(CELL, CELL, '\n'.join(body))
    if kind == 'Chest':
        body = ['<ellipse cx="93" cy="170" rx="76" ry="9" fill="#2e1420" opacity="0.22"/>','<rect x="14" y="66" width="152" height="102" rx="14" fill="#7a4a22"/>',
                '<rect x="20" y="72" width="140" height="90" rx="10" fill="#b06a32"/>',
                '<path d="M14 70 Q14 18 90 18 Q166 18 166 70 Z" fill="#8a5427"/>',
                '<path d="M22 66 Q24 28 90 28 Q156 28 158 66 Z" fill="#c97c3d"/>',
                '<rect x="10" y="62" width="160" height="14" rx="6" fill="#ffd24a" stroke="#b8860b" stroke-width="2.5"/>',
                '<rect x="44" y="20" width="14" height="148" fill="#ffd24a" opacity="0.9"/>',
                '<rect x="122" y="20" width="14" height="148" fill="#ffd24a" opacity="0.9"/>',
                '<rect x="74" y="64" width="32" height="40" rx="8" fill="#ffe58a" stroke="#b8860b" stroke-width="3"/>',
                '<circle cx="90" cy="80" r="5" fill="#7a4a22"/><rect x="88" y="82" width="4" height="12" fill="#7a4a22"/>',
                '<path d="M30 36 Q60 24 90 24" stroke="#ffffff" stroke-width="6" fill="none" opacity="0.35" '
                'stroke-linecap="round"/>']
        return svg(CELL, CELL, '\n'.join(body))
    if kind == 'Bomb':
        body = ['<ellipse cx="88" cy="170" rx="56" ry="9" fill="#2e1420" opacity="0.22"/>','<path d="M118 44 Q132 18 150 22" stroke="#8a6a3a" stroke-width="7" fill="none" stroke-linecap="round"/>',
                '<path d="%s" fill="#ffd24a"/>' % star_path(152, 20, 16, 6, 6),
                '<path d="%s" fill="#fff6c8"/>' % star_path(152, 20, 8, 3, 6),
                '<rect x="98" y="40" width="34" height="24" rx="6" fill="#4a4f5c" transform="rotate(35 115 52)"/>',
                '<circle cx="84" cy="104" r="66" fill="#2c3140"/>',
                '<circle cx="84" cy="104" r="60" fill="#3d4356"/>',
                '<ellipse cx="62" cy="80" rx="20" ry="13" fill="#ffffff" opacity="0.35" transform="rotate(-35 62 80)"/>',
                '<circle cx="70" cy="108" r="8" fill="#ffffff"/><circle cx="100" cy="108" r="8" fill="#ffffff"/>',
                '<circle cx="72" cy="110" r="4" fill="#1c1f2a"/><circle cx="102" cy="110" r="4" fill="#1c1f2a"/>',
                '<path d="M74 128 Q86 136 98 128" stroke="#ffffff" stroke-width="4" fill="none" stroke-linecap="round"/>']
        return svg(CELL, CELL, '\n'.join(body))
    if kind in ('LevelUp', 'LevelUpTop'):
        colour = '#21b98a' if kind == 'LevelUp' else '#7f5cf0'
        defs, body = crate_body(colour, kind)
        body = body[:2] + body[4:5]  # no planks or plate: the arrow is the face
        arrow = 'M90 30 L140 86 L110 86 L110 146 L70 146 L70 86 L40 86 Z'
        body.append('<path d="%s" fill="%s" transform="translate(0 6)"/>' % (arrow, shade(colour, -0.25)))
        body.append('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                    % (arrow, shade(colour, -0.2)))
        if kind == 'LevelUpTop':
            body.append('<path d="%s" fill="#ffd75e" stroke="#b8860b" stroke-width="2"/>' % star_path(90, 104, 20, 8))
            for x, y, r in ((34, 40, 10), (150, 130, 9), (146, 40, 7)):
                body.append('<path d="%s" fill="#fff6c8"/>' % star_path(x, y, r, r * 0.35, 4))
        else:
            body.append('<circle cx="150" cy="38" r="7" fill="#fff6c8"/><circle cx="32" cy="140" r="5" fill="#fff6c8"/>')
        return svg(CELL, CELL, '\n'.join(body), defs)
    raise ValueError(kind)


def skill_icons():
    coin = svg(96, 96, '<circle cx="48" cy="50" r="42" fill="#b8860b"/><circle cx="48" cy="46" r="41" fill="#ffcf3f"/>'
                       '<circle cx="48" cy="46" r="31" fill="#ffe07a" stroke="#e0a91c" stroke-width="4"/>'
                       '<rect x="43" y="28" width="10" height="36" rx="5" fill="#e0a91c"/>')
    bomb = svg(96, 96, '<path d="M62 26 Q70 10 82 12" stroke="#8a6a3a" stroke-width="5" fill="none" stroke-linecap="round"/>'
                       '<path d="%s" fill="#ffd24a"/>' % star_path(83, 12, 10, 4, 6) +
                       '<circle cx="44" cy="56" r="36" fill="#2c3140"/><circle cx="44" cy="56" r="32" fill="#3d4356"/>'
                       '<ellipse cx="32" cy="42" rx="11" ry="7" fill="#fff" opacity="0.35" transform="rotate(-35 32 42)"/>')
    lvl = svg(96, 96, '<rect x="6" y="8" width="84" height="82" rx="18" fill="#13805f"/>'
                      '<rect x="9" y="8" width="78" height="76" rx="15" fill="#21b98a"/>'
                      '<path d="M48 18 L76 48 L60 48 L60 76 L36 76 L36 48 L20 48 Z" fill="#fff"/>')
    return {'SkillCoin': coin, 'SkillBomb': bomb, 'SkillLevelup': lvl}


COMBO_WORDS = ['Nice!', 'Great!', 'Cool!', 'Super!', 'Awesome!', 'Amazing!']
COMBO_COLOURS = ['#ef6a4c', '#f79a3e', '#22b3d6', '#c054c9', '#7f5cf0', '#e9487f']


def combo_message(i):
    word = COMBO_WORDS[i]
    col = COMBO_COLOURS[i]
    w = 640
    text = ('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="96" '
            'text-anchor="middle" %s>%s</text>')
    body = [text % (w // 2 + 4, 122, 'fill="%s"' % shade(col, -0.3), word),
            text % (w // 2, 116, 'fill="#ffffff" stroke="%s" stroke-width="14" stroke-linejoin="round"' % col, word),
            text % (w // 2, 116, 'fill="#ffffff"', word),
            '<path d="%s" fill="#ffd75e"/>' % star_path(34, 40, 22, 9),
            '<path d="%s" fill="#ffd75e"/>' % star_path(w - 34, 118, 18, 7)]
    return svg(w, 160, '\n'.join(body))


def particles():
    out = {}
    out['fx_spark'] = svg(64, 64, '<path d="%s" fill="#ffffff"/>' % star_path(32, 32, 31, 7, 4))
    out['fx_star'] = svg(64, 64, '<path d="%s" fill="#ffffff" stroke="#ffffff" stroke-width="3" '
                                 'stroke-linejoin="round"/>' % star_path(32, 33, 28, 12))
    out['fx_dot'] = svg(64, 64, '<defs><radialGradient id="d"><stop offset="0" stop-color="#fff"/>'
                                '<stop offset="0.55" stop-color="#fff" stop-opacity="0.8"/>'
                                '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
                                '<circle cx="32" cy="32" r="31" fill="url(#d)"/>')
    out['fx_ring'] = svg(128, 128, '<circle cx="64" cy="64" r="56" fill="none" stroke="#ffffff" stroke-width="10"/>')
    out['fx_puff'] = svg(96, 96, '<g fill="#ffffff"><circle cx="34" cy="54" r="24"/><circle cx="58" cy="42" r="26"/>'
                                 '<circle cx="64" cy="62" r="20"/><circle cx="42" cy="66" r="18"/></g>')
    out['fx_coin'] = svg(64, 64, '<circle cx="32" cy="34" r="28" fill="#b8860b"/><circle cx="32" cy="31" r="27" fill="#ffcf3f"/>'
                                 '<circle cx="32" cy="31" r="19" fill="#ffe07a" stroke="#e0a91c" stroke-width="3"/>'
                                 '<rect x="29" y="20" width="6" height="22" rx="3" fill="#e0a91c"/>')
    out['fx_chip'] = svg(48, 48, '<rect x="6" y="10" width="36" height="28" rx="6" fill="#ffffff"/>')
    return out


def board_art():
    out = {}
    w, h = CELL * 5 + 40, CELL * 7 + 40
    cells = []
    for cy in range(7):
        for cx in range(5):
            x, y = 20 + cx * CELL, 20 + cy * CELL
            cells.append('<rect x="%d" y="%d" width="%d" height="%d" rx="24" fill="#000000" opacity="%.2f"/>'
                         % (x + 8, y + 8, CELL - 16, CELL - 16, 0.10 if (cx + cy) % 2 else 0.16))
    out['board_grid'] = svg(w, h, '<rect x="0" y="0" width="%d" height="%d" rx="40" fill="#fdf6ea" opacity="0.80"/>'
                                  '<rect x="6" y="6" width="%d" height="%d" rx="34" fill="none" stroke="#ffffff" '
                                  'stroke-width="6" opacity="0.9"/>%s' % (w, h, w - 12, h - 12, ''.join(cells)))
    out['guide'] = svg(CELL, CELL * 7, '<defs><linearGradient id="gd" x1="0" y1="0" x2="0" y2="1">'
                                       '<stop offset="0" stop-color="#fff" stop-opacity="0.55"/>'
                                       '<stop offset="1" stop-color="#fff" stop-opacity="0.05"/></linearGradient></defs>'
                                       '<rect x="14" y="0" width="%d" height="%d" rx="26" fill="url(#gd)"/>'
                                       % (CELL - 28, CELL * 7))
    out['touch_cell'] = svg(CELL, CELL, '<rect x="10" y="10" width="160" height="160" rx="26" fill="#ffffff" opacity="0.25" '
                                        'stroke="#ffffff" stroke-width="6" stroke-dasharray="22 14"/>')
    out['shadow'] = svg(CELL, CELL, '<rect x="10" y="14" width="160" height="160" rx="30" fill="#000000"/>')
    out['px'] = svg(8, 8, '<rect width="8" height="8" fill="#ffffff"/>')
    out['overlay_panel'] = svg(720, 300,
                               '<rect x="10" y="20" width="700" height="270" rx="60" fill="#3a1f3f" opacity="0.35"/>'
                               '<rect x="10" y="10" width="700" height="270" rx="60" fill="#ffffff"/>'
                               '<rect x="26" y="26" width="668" height="238" rx="48" fill="#ffe8e0"/>')
    out['counter'] = svg(560, 200, '<rect x="0" y="40" width="560" height="160" rx="30" fill="#8a5427"/>'
                                   '<rect x="0" y="30" width="560" height="36" rx="16" fill="#e9d3b0"/>'
                                   '<rect x="0" y="30" width="560" height="12" rx="6" fill="#ffffff" opacity="0.6"/>'
                                   '<rect x="20" y="86" width="520" height="6" fill="#6d4020" opacity="0.5"/>')
    out['bubble'] = svg(300, 260, '<path d="M40 10 H260 Q290 10 290 40 V180 Q290 210 260 210 H120 L80 250 L86 210 H40 '
                                  'Q10 210 10 180 V40 Q10 10 40 10 Z" fill="#ffffff" stroke="#e3d2bf" stroke-width="6"/>')
    return out


# ---------------------------------------------------------------------------------------------
# People. Guests and chefs share one face so the cast looks like one family of characters.

SKINS = ['#f8d5b8', '#eebf98', '#d99e74', '#b9784c', '#8d5a36', '#f3c9a5', '#c98b5e']
HAIRS = ['#3b2a20', '#6b3e1f', '#c27a32', '#e6c15a', '#1f1f27', '#8c8c96', '#a8442d', '#4a2f5c']


def face(cx, cy, r, skin, hair, style, mood='smile', blush=True):
    out = []
    dark = shade(skin, -0.25)
    if style in (1, 4):  # long hair behind
        out.append('<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" fill="%s"/>'
                   % (cx - r * 1.05, cy + r * 0.9, cx - r * 1.2, cy - r * 1.2, cx, cy - r * 1.1,
                      cx + r * 1.2, cy - r * 1.2, cx + r * 1.05, cy + r * 0.9, hair))
    out.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (cx - r * 0.95, cy + r * 0.1, r * 0.2, dark))
    out.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (cx + r * 0.95, cy + r * 0.1, r * 0.2, dark))
    out.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (cx, cy, r, skin))
    # hair on top
    if style == 0:
        out.append('<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" fill="%s"/>'
                   % (cx - r, cy - r * 0.1, cx - r * 0.9, cy - r * 1.25, cx + r * 0.2, cy - r * 1.0,
                      cx + r * 1.1, cy - r * 0.9, cx + r, cy - r * 0.15, hair))
    elif style == 1:
        out.append('<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" fill="%s"/>'
                   % (cx - r, cy, cx - r * 0.7, cy - r * 1.3, cx, cy - r * 1.02, cx + r * 0.7, cy - r * 1.3,
                      cx + r, cy, hair))
    elif style == 2:  # spiky
        pts = []
        for k in range(9):
            a = math.radians(180 + k * 22.5)
            rr = r * (1.12 if k % 2 else 0.92)
            pts.append('%.0f,%.0f' % (cx + rr * math.cos(a), cy - r * 0.15 + rr * math.sin(a)))
        out.append('<path d="M%.0f %.0f L%s Z" fill="%s"/>' % (cx - r, cy - r * 0.1, ' L'.join(pts), hair))
    elif style == 3:  # bun
        out.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (cx, cy - r * 1.05, r * 0.35, hair))
        out.append('<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f Z" fill="%s"/>'
                   % (cx - r, cy - r * 0.05, cx, cy - r * 1.5, cx + r, cy - r * 0.05, hair))
    elif style == 4:
        out.append('<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" fill="%s"/>'
                   % (cx - r, cy + r * 0.1, cx - r * 0.2, cy - r * 1.4, cx + r * 0.3, cy - r * 0.55,
                      cx + r * 0.9, cy - r * 1.1, cx + r, cy + r * 0.1, hair))
    else:  # short crop
        out.append('<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f Z" fill="%s"/>'
                   % (cx - r * 0.98, cy - r * 0.2, cx, cy - r * 1.45, cx + r * 0.98, cy - r * 0.2, hair))
    ey = cy + r * 0.05
    ex = r * 0.36
    er = r * 0.11
    if mood == 'happy':
        for s in (-1, 1):
            out.append('<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f" stroke="#2b1d16" stroke-width="%.1f" fill="none" '
                       'stroke-linecap="round"/>' % (cx + s * ex - er * 1.4, ey, cx + s * ex, ey - er * 2,
                                                     cx + s * ex + er * 1.4, ey, r * 0.07))
    else:
        for s in (-1, 1):
            out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#2b1d16"/>' % (cx + s * ex, ey, er))
            out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#ffffff"/>'
                       % (cx + s * ex + er * 0.35, ey - er * 0.4, er * 0.38))
    if blush:
        for s in (-1, 1):
            out.append('<ellipse cx="%.0f" cy="%.0f" rx="%.1f" ry="%.1f" fill="#ff7a8a" opacity="0.35"/>'
                       % (cx + s * r * 0.58, cy + r * 0.32, r * 0.16, r * 0.1))
    my = cy + r * 0.42
    out.append('<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f" stroke="#2b1d16" stroke-width="%.1f" fill="none" '
               'stroke-linecap="round"/>' % (cx - r * 0.22, my, cx, my + r * 0.2, cx + r * 0.22, my, r * 0.07))
    return out


GUEST_SHIRTS = ['#3f83f4', '#ef6a4c', '#21b98a', '#c054c9', '#f79a3e', '#22b3d6', '#e9487f', '#7f5cf0',
                '#7cc43f', '#d9a21b', '#4a5568', '#ef6a4c', '#3f83f4', '#21b98a', '#c054c9']


def guest(i, full):
    skin = SKINS[i % len(SKINS)]
    hair = HAIRS[(i * 3) % len(HAIRS)]
    style = i % 6
    shirt = GUEST_SHIRTS[i % len(GUEST_SHIRTS)]
    out = []
    if full:
        out.append('<path d="M30 256 Q30 176 128 176 Q226 176 226 256 Z" fill="%s"/>' % shirt)
        out.append('<path d="M104 178 L128 206 L152 178 Z" fill="#ffffff"/>')
        out += face(128, 112, 70, skin, hair, style)
        return svg(256, 256, '\n'.join(out))
    out += face(100, 108, 74, skin, hair, style)
    if i % 5 == 2:  # glasses
        out.append('<g fill="none" stroke="#2b1d16" stroke-width="4"><circle cx="73" cy="112" r="18"/>'
                   '<circle cx="127" cy="112" r="18"/><path d="M91 112 H109"/></g>')
    if i % 7 == 3:  # cap
        out.append('<path d="M30 70 Q100 10 170 70 Z" fill="%s"/><rect x="24" y="64" width="120" height="12" rx="6" '
                   'fill="%s"/>' % (shirt, shade(shirt, -0.2)))
    return svg(200, 200, '\n'.join(out))


CHEF_SCARVES = ['#ef6a4c', '#3f83f4', '#21b98a', '#c054c9', '#f79a3e', '#22b3d6', '#e9487f', '#7f5cf0',
                '#7cc43f', '#d9a21b', '#4a5568', '#f7c948', '#a8442d', '#2a7f99', '#ff7a8a']


def chef(i):
    skin = SKINS[(i * 2 + 1) % len(SKINS)]
    hair = HAIRS[(i * 5 + 2) % len(HAIRS)]
    scarf = CHEF_SCARVES[i % len(CHEF_SCARVES)]
    out = ['<path d="M34 300 Q34 214 140 214 Q246 214 246 300 Z" fill="#ffffff" stroke="#e3e3ea" stroke-width="4"/>',
           '<circle cx="120" cy="256" r="6" fill="#c9c9d4"/><circle cx="160" cy="256" r="6" fill="#c9c9d4"/>',
           '<path d="M96 214 L140 246 L184 214 L172 206 L140 226 L108 206 Z" fill="%s"/>' % scarf]
    out += face(140, 150, 70, skin, hair, 5 if i % 2 else 0, 'happy' if i % 3 == 0 else 'smile')
    if i % 4 == 1:  # moustache
        out.append('<path d="M112 176 Q126 166 140 176 Q154 166 168 176 Q154 186 140 180 Q126 186 112 176 Z" fill="%s"/>'
                   % hair)
    # chef's hat: taller for later chefs
    tall = 30 + (i % 4) * 8
    out.append('<rect x="86" y="%d" width="108" height="%d" rx="10" fill="#ffffff" stroke="#e3e3ea" stroke-width="4"/>'
               % (96 - tall // 2, 20 + tall // 2))
    out.append('<g fill="#ffffff" stroke="#e3e3ea" stroke-width="4"><circle cx="98" cy="%d" r="30"/>'
               '<circle cx="140" cy="%d" r="36"/><circle cx="182" cy="%d" r="30"/></g>'
               % (84 - tall // 2, 70 - tall // 2, 84 - tall // 2))
    out.append('<rect x="88" y="%d" width="104" height="26" rx="8" fill="#ffffff"/>' % (92 - tall // 4))
    out.append('<rect x="86" y="104" width="108" height="10" rx="5" fill="%s"/>' % scarf)
    return svg(280, 300, '\n'.join(out))


# ---------------------------------------------------------------------------------------------
# Themes: one restaurant wall per chef, drawn at half the window's resolution (soft by design).

THEMES = [
    ('#ffe9c7', '#ffd59a', 'tiles'), ('#dff3ff', '#b9e3ff', 'stripes'), ('#e6f8e6', '#c3ebc3', 'dots'),
    ('#ffe3ea', '#ffc4d2', 'checks'), ('#efe6ff', '#d8c7ff', 'waves'), ('#fff5d6', '#ffe59e', 'dots'),
    ('#dcf7f2', '#b1ebe0', 'tiles'), ('#ffe7dc', '#ffc9b0', 'stripes'), ('#e8eefc', '#c9d6f7', 'checks'),
    ('#f4ffe0', '#dcf5b3', 'waves'), ('#fbe4ff', '#f0c2fa', 'tiles'), ('#e0f5ff', '#a8dcf5', 'dots'),
    ('#fff0e0', '#ffd3a8', 'checks'), ('#e9fbef', '#bfeccd', 'stripes'), ('#f6ecdf', '#e4cfae', 'waves'),
]


def theme(i):
    w, h = 540, 960
    bg, fg, motif = THEMES[i]
    out = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, bg)]
    if motif == 'tiles':
        for y in range(0, h, 60):
            for x in range(0, w, 60):
                if (x // 60 + y // 60) % 2 == 0:
                    out.append('<rect x="%d" y="%d" width="56" height="56" rx="10" fill="%s"/>' % (x + 2, y + 2, fg))
    elif motif == 'stripes':
        for x in range(0, w, 54):
            out.append('<rect x="%d" y="0" width="27" height="%d" fill="%s"/>' % (x, h, fg))
    elif motif == 'dots':
        for y in range(0, h, 54):
            for x in range(0, w + 54, 54):
                off = 27 if (y // 54) % 2 else 0
                out.append('<circle cx="%d" cy="%d" r="10" fill="%s"/>' % (x + off, y + 27, fg))
    elif motif == 'checks':
        for y in range(0, h, 45):
            for x in range(0, w, 45):
                if (x // 45 + y // 45) % 2 == 0:
                    out.append('<rect x="%d" y="%d" width="45" height="45" fill="%s" opacity="0.7"/>' % (x, y, fg))
    else:
        for y in range(30, h, 60):
            out.append('<path d="M0 %d Q45 %d 90 %d T180 %d T270 %d T360 %d T450 %d T540 %d" stroke="%s" '
                       'stroke-width="12" fill="none"/>' % (y, y - 20, y, y, y, y, y, y, fg))
    # a warm light at the top and a floor at the bottom
    out.append('<defs><linearGradient id="v" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" '
               'stop-opacity="0.55"/><stop offset="0.35" stop-color="#ffffff" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#000000" stop-opacity="0.10"/></linearGradient></defs>')
    out.append('<rect width="%d" height="%d" fill="url(#v)"/>' % (w, h))
    floor = shade(fg, -0.22, -0.5)
    out.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (h - 110, w, 110, floor))
    out.append('<rect x="0" y="%d" width="%d" height="10" fill="#ffffff" opacity="0.5"/>' % (h - 110, w))
    # hanging lamps
    for lx in (90, 270, 450):
        out.append('<rect x="%d" y="0" width="4" height="44" fill="#6d4020"/>' % (lx - 2))
        out.append('<path d="M%d 44 Q%d 24 %d 44 L%d 64 L%d 64 Z" fill="%s"/>'
                   % (lx - 28, lx, lx + 28, lx + 32, lx - 32, shade(fg, -0.35)))
        out.append('<ellipse cx="%d" cy="66" rx="18" ry="6" fill="#fff3b0"/>' % lx)
    return svg(w, h, '\n'.join(out))


def main():
    settings = {}
    for level in range(1, 61):
        name = 'Crate_%03d' % level
        write('Game', name, crate(level))
        settings[name] = {'pixelsPerUnit': CELL}
    for kind in ('Coin', 'Chest', 'Bomb', 'LevelUp', 'LevelUpTop'):
        write('Game', 'Crate_' + kind, special(kind))
        settings['Crate_' + kind] = {'pixelsPerUnit': CELL}
    for name, text in skill_icons().items():
        write('Game', name, text)
        settings[name] = {'pixelsPerUnit': 96}
    for i in range(6):
        write('Game', 'combo_%02d' % (i + 1), combo_message(i))
    for name, text in particles().items():
        write('Game', name, text)
        settings[name] = {'pixelsPerUnit': 64}
    for name, text in board_art().items():
        write('Game', name, text)
        settings[name] = {'pixelsPerUnit': CELL}
    with open(os.path.join(HERE, 'Game', 'sprites.json'), 'w') as f:
        json.dump(settings, f, indent=1, sort_keys=True)

    people = {}
    for i in range(1, 16):
        write('Guest', 'guest_%03d_face' % i, guest(i, False))
        write('Guest', 'guest_%03d_f' % i, guest(i, True))
        people['guest_%03d_face' % i] = {'pixelsPerUnit': CELL}
        people['guest_%03d_f' % i] = {'pixelsPerUnit': CELL}
    with open(os.path.join(HERE, 'Guest', 'sprites.json'), 'w') as f:
        json.dump(people, f, indent=1, sort_keys=True)

    chefs = {}
    for i in range(15):
        write('Chef', 'Player_%03d' % i, chef(i))
        chefs['Player_%03d' % i] = {'pixelsPerUnit': CELL}
    with open(os.path.join(HERE, 'Chef', 'sprites.json'), 'w') as f:
        json.dump(chefs, f, indent=1, sort_keys=True)

    # One atlas per wall (a folder of folders is a set): only the chosen chef's wall is in memory.
    for i in range(15):
        name = 'Theme_BG_%02d' % i
        write(os.path.join('Theme', name), name, theme(i))
        with open(os.path.join(HERE, 'Theme', name, 'sprites.json'), 'w') as f:
            json.dump({name: {'pixelsPerUnit': 90}}, f, indent=1, sort_keys=True)  # 540 units span 6 world units


if __name__ == '__main__':
    main()
