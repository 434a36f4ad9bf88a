#!/usr/bin/env python3
"""Draws the six advance snacks and the advance box (box-2) into assets/Sprites/Elements.

These drawings need computed shapes (star points, scalloped rims, the banded jelly mould), so they
are written by this script rather than by hand. Run from the repository root, then run
make_shadows.py to refresh their silhouettes:
    python3 tools/art/draw_advance.py && python3 tools/art/make_shadows.py
"""
import math
OUT = 'assets/Sprites/Elements/'
G={
'dough':('#FFD68A','#E9A04E'),'gold':('#FFEB70','#FFB627'),'coral':('#FF8570','#EB4B4B'),
'pink':('#FFBBD0','#FF7FA8'),'cream':('#FFFDF5','#FFE9C2'),'teal':('#55CDBB','#26A099'),
'green':('#A2E555','#54B836'),'blue':('#7AD6FF','#389FEE'),'grape':('#CBAEFF','#946CE6'),
'cocoa':('#95573A','#6B3826'),'mint':('#B4F2D8','#6DD6B4'),'orange':('#FFC247','#FF8E24'),
'glass':('#E8F9FF','#A6DDF5'),'custard':('#FFF4B8','#FFD45C'),'magenta':('#FF8CC6','#E0338A'),
'wood':('#F4BC78','#DB9250'),'silver':('#F4F7FA','#B9C4CF'),'bronze':('#F2B27A','#C0743E'),
'plum':('#A67CE8','#6E45C2'),'ruby':('#FF7A8A','#D6304A'),'paper':('#FFF6E0','#FFE9C2'),
}
def defs(*names):
    s='  <defs>\n'
    for n in names:
        a,b=G[n]
        s+=f'    <linearGradient id="{n}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient>\n'
    return s+'  </defs>\n'
SPARK=set()
def svg(size,names,body,sw=8):
    lines=body.splitlines(True)
    sp=[l for l in lines if l in SPARK]
    if sp:
        body=''.join(l for l in lines if l not in SPARK)+'    <g id="sparkles">\n'+''.join('  '+l for l in sp)+'    </g>\n'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            +defs(*names)+
            f'  <g stroke="#5A2D22" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round">\n'+body+'  </g>\n</svg>\n')
def star(cx,cy,ro,ri,n=5,rot=-90):
    pts=[]
    for i in range(2*n):
        r=ro if i%2==0 else ri
        a=math.radians(rot+i*180/n)
        pts.append(f'{cx+r*math.cos(a):.1f},{cy+r*math.sin(a):.1f}')
    return ' '.join(pts)
def sparkle(cx,cy,r,sw=4,fill='#FFE45C'):
    k=r*0.16
    l=(f'    <path d="M{cx} {cy-r}Q{cx+k:.1f} {cy-k:.1f} {cx+r} {cy}Q{cx+k:.1f} {cy+k:.1f} {cx} {cy+r}Q{cx-k:.1f} {cy+k:.1f} {cx-r} {cy}Q{cx-k:.1f} {cy-k:.1f} {cx} {cy-r}Z" fill="{fill}" stroke-width="{sw}"/>\n')
    SPARK.add(l)
    return l
def hl(d,w=8,op=0.75):
    return f'    <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{w}" opacity="{op}"/>\n'

# ---- golden egg tart and rainbow jelly
# 31 golden egg tart
b=''
b+='    <ellipse cx="128" cy="206" rx="112" ry="32" fill="url(#grape)"/>\n'
b+='    <ellipse cx="128" cy="200" rx="90" ry="20" fill="none" stroke="#FFD84A" stroke-width="5"/>\n'
b+='    <path d="M196 220Q168 236 128 238Q186 226 212 206Q226 196 236 196Q232 210 196 220Z" fill="#5A2D22" stroke="none" opacity="0.2"/>\n'
# fluted shell side
sc=''
n=12
pts=[]
b+='    <path d="M30 120Q30 96 128 92Q226 96 226 120L206 186Q196 210 128 212Q60 210 50 186Z" fill="url(#gold)"/>\n'
b+='    <path d="M58 140L66 194M86 146L90 204M114 150V208M142 150V208M170 146L166 204M198 140L190 194" fill="none" stroke="#E8931C" stroke-width="6"/>\n'
b+='    <path d="M226 124L206 186Q196 210 128 212Q180 196 196 170Q212 146 226 124Z" fill="#C77A10" stroke="none" opacity="0.35"/>\n'
b+='    <path d="M30 120Q30 96 128 92Q226 96 226 120L206 186Q196 210 128 212Q60 210 50 186Z" fill="none"/>\n'
# scalloped rim
rim='M'
N=14
import math
OUT = 'assets/Sprites/Elements/'
cx,cy,rx,ry=128,120,100,34
d=''
for i in range(N+1):
    a=2*math.pi*i/N
    x=cx+rx*math.cos(a); y=cy+ry*math.sin(a)
    if i==0: d=f'M{x:.1f} {y:.1f}'
    else:
        am=2*math.pi*(i-0.5)/N
        qx=cx+(rx+14)*math.cos(am); qy=cy+(ry+8)*math.sin(am)
        d+=f'Q{qx:.1f} {qy:.1f} {x:.1f} {y:.1f}'
b+=f'    <path d="{d}Z" fill="url(#gold)"/>\n'
b+='    <ellipse cx="128" cy="118" rx="80" ry="24" fill="url(#custard)" stroke-width="6"/>\n'
b+='    <path d="M82 112Q94 104 104 112Q98 122 86 120Z" fill="#C8702A" stroke="none" opacity="0.8"/>\n'
b+='    <path d="M150 106Q164 100 172 110Q164 118 152 114Z" fill="#C8702A" stroke="none" opacity="0.8"/>\n'
b+='    <path d="M118 126Q130 120 140 128Q130 134 120 132Z" fill="#C8702A" stroke="none" opacity="0.65"/>\n'
b+='    <path d="M186 122Q194 118 198 124Q192 130 186 126Z" fill="#C8702A" stroke="none" opacity="0.6"/>\n'
b+='    <path d="M122 104L134 98L138 108Z" fill="#FFE45C" stroke="#E8931C" stroke-width="3"/>\n'
b+=hl('M72 108Q86 100 104 98',7)
b+=sparkle(208,58,20)
b+=sparkle(44,70,13)
b+=sparkle(176,36,9,3,'#FFFFFF')
open(OUT+'snack-golden-egg-tart.svg','w').write(svg(256,['grape','gold','custard'],b))

# 32 rainbow jelly
def hw(y):  # half width of the mould at y (top 38, base 206)
    t=(y-38)/(206-38)
    return 38+56*(1-(1-t)**2.2)+5*math.sin(t*math.pi*3)**2
top,base=38,206
b=''
b+='    <ellipse cx="128" cy="212" rx="114" ry="28" fill="url(#gold)"/>\n'
b+='    <ellipse cx="128" cy="208" rx="92" ry="18" fill="#FFF3A8" stroke="none"/>\n'
b+='    <path d="M236 216Q220 240 128 240Q196 232 222 212Z" fill="#C77A10" stroke="none" opacity="0.35"/>\n'
cols=['#FF6F7A','#FFA64A','#FFDD55','#8EDB5A','#5EC2F2','#A98BF0']
ys=[top+ (base-top)*i/6 for i in range(7)]
for i,c in enumerate(cols):
    y0,y1=ys[i],ys[i+1]
    steps=8
    left=[(128-hw(y0+(y1-y0)*k/steps), y0+(y1-y0)*k/steps) for k in range(steps+1)]
    right=[(128+hw(y1-(y1-y0)*k/steps), y1-(y1-y0)*k/steps) for k in range(steps+1)]
    sag0 = 0 if i==0 else 7
    d=f'M{left[0][0]:.1f} {left[0][1]:.1f}'
    for x,y in left[1:]: d+=f'L{x:.1f} {y:.1f}'
    d+=f'Q128 {y1+ (7 if i<5 else 0)*2:.1f} {right[0][0]:.1f} {right[0][1]:.1f}'
    for x,y in right[1:]: d+=f'L{x:.1f} {y:.1f}'
    if i==0:
        d+=f'Q128 {top-22:.1f} {left[0][0]:.1f} {left[0][1]:.1f}Z'
    else:
        d+=f'Q128 {y0+14:.1f} {left[0][0]:.1f} {left[0][1]:.1f}Z'
    b+=f'    <path d="{d}" fill="{c}" stroke="none"/>\n'
# outline of the mould
pts=[(128-hw(top+(base-top)*k/24), top+(base-top)*k/24) for k in range(25)]
d=f'M{pts[0][0]:.1f} {pts[0][1]:.1f}'
for x,y in pts[1:]: d+=f'L{x:.1f} {y:.1f}'
d+=f'Q128 {base+14} {128+hw(base):.1f} {base}'
for x,y in reversed(pts[:-1]): d+=f'L{256-x:.1f} {y:.1f}'
d+=f'Q128 {top-22} {pts[0][0]:.1f} {pts[0][1]:.1f}Z'
# shade crescent on the right
sh=''
pr=[(128+hw(top+(base-top)*k/24), top+(base-top)*k/24) for k in range(6,25)]
sd=f'M{pr[0][0]:.1f} {pr[0][1]:.1f}'
for x,y in pr[1:]: sd+=f'L{x:.1f} {y:.1f}'
sd+=f'Q{150} {base+12} {128} {base+7}Q{200} {base-14} {pr[0][0]-10:.1f} {pr[0][1]+30:.1f}Z'
b+=f'    <path d="{sd}" fill="#3A1A5A" stroke="none" opacity="0.22"/>\n'
b+=f'    <path d="{d}" fill="none"/>\n'
b+='    <path d="M96 44Q92 28 110 26Q112 12 128 12Q144 12 146 26Q164 28 160 44Q144 52 128 50Q112 52 96 44Z" fill="url(#cream)" stroke-width="6"/>\n'
b+='    <path d="M132 10q2 -6 10 -7" fill="none" stroke-width="4"/>\n'
b+='    <circle cx="128" cy="18" r="11" fill="url(#coral)" stroke-width="5"/>\n'
b+=hl('M62 150Q60 110 76 82',9)
b+=hl('M86 176Q84 168 86 160',7,0.6)
b+=sparkle(212,70,18)
b+=sparkle(38,120,12)
b+=sparkle(188,170,9,3,'#FFFFFF')
open(OUT+'snack-rainbow-jelly.svg','w').write(svg(256,['gold','cream','coral'],b))

# ---- star cookie jar and royal chocolate box
# 33 star cookie jar
b=''
b+='    <rect x="40" y="78" width="176" height="160" rx="40" fill="url(#glass)"/>\n'
for (x,y,r,a,c) in [(84,200,30,-10,'dough'),(140,206,30,14,'gold'),(186,196,24,-4,'dough'),(110,156,28,20,'gold'),(166,150,26,-16,'dough'),(72,146,20,8,'dough')]:
    b+=f'    <polygon points="{star(x,y,r,r*0.55,5,-90+a)}" fill="url(#{c})" stroke-width="6"/>\n'
    b+=f'    <circle cx="{x}" cy="{y+2}" r="{r*0.22:.1f}" fill="#FFFFFF" stroke="none" opacity="0.8"/>\n'
b+='    <path d="M212 110V198Q212 234 176 234H120Q186 220 198 170Q204 130 212 110Z" fill="#2E80C8" stroke="none" opacity="0.18"/>\n'
b+='    <rect x="40" y="78" width="176" height="160" rx="40" fill="none"/>\n'
b+='    <rect x="52" y="46" width="152" height="42" rx="14" fill="url(#grape)"/>\n'
b+='    <rect x="46" y="76" width="164" height="18" rx="9" fill="url(#gold)" stroke-width="6"/>\n'
b+='    <path d="M196 52V76H160Q190 70 196 52Z" fill="#5A2D8A" stroke="none" opacity="0.25"/>\n'
b+=f'    <polygon points="{star(128,30,26,13)}" fill="url(#gold)" stroke-width="6"/>\n'
b+='    <path d="M68 60H104" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.75"/>\n'
b+=hl('M58 130Q58 110 70 100',9)
b+=sparkle(214,36,16)
b+=sparkle(34,52,10)
open(OUT+'snack-star-cookie-jar.svg','w').write(svg(256,['glass','dough','gold','grape'],b))

# 34 royal chocolate box
H='M128 {b} C{l1} {c1} {l2} {c2} {l3} {c3} C{l4} {c4} {l5} {c5} {m} {t} C{r5} {c5} {r4} {c4} {r3} {c3} C{r2} {c2} {r1} {c1} 128 {b}Z'
def heart(cx,cy,s):
    # heart centred at cx,cy with half-width s*100
    pts=dict(b=cy+s*96, c1=cy+s*50, c2=cy+s*18, c3=cy-s*30, c4=cy-s*84, c5=cy-s*88, t=cy-s*46)
    def X(dx): return f'{cx+dx*s:.1f}'
    return (f'M{cx} {pts["b"]:.1f}C{X(-60)} {pts["c1"]:.1f} {X(-104)} {pts["c2"]:.1f} {X(-102)} {pts["c3"]:.1f}'
            f'C{X(-100)} {pts["c4"]:.1f} {X(-30)} {pts["c5"]:.1f} {cx} {pts["t"]:.1f}'
            f'C{X(30)} {pts["c5"]:.1f} {X(100)} {pts["c4"]:.1f} {X(102)} {pts["c3"]:.1f}'
            f'C{X(104)} {pts["c2"]:.1f} {X(60)} {pts["c1"]:.1f} {cx} {pts["b"]:.1f}Z')
b=''
b+=f'    <path d="{heart(128,138,1.08)}" fill="url(#plum)"/>\n'
b+=f'    <path d="{heart(128,124,1.08)}" fill="url(#gold)"/>\n'
b+=f'    <path d="{heart(128,124,0.88)}" fill="#4A2A6A" stroke-width="6"/>\n'
def choc(x,y,r,kind):
    s=f'    <circle cx="{x}" cy="{y+3}" r="{r}" fill="#3A1C12" stroke="none"/>\n'
    if kind=='gold':
        s+=f'    <circle cx="{x}" cy="{y}" r="{r}" fill="url(#gold)" stroke-width="5"/>\n'
        s+=f'    <path d="M{x-r*0.6:.0f} {y}L{x+r*0.6:.0f} {y}M{x} {y-r*0.6:.0f}L{x} {y+r*0.6:.0f}" fill="none" stroke="#E8931C" stroke-width="4"/>\n'
    else:
        s+=f'    <circle cx="{x}" cy="{y}" r="{r}" fill="url(#cocoa)" stroke-width="5"/>\n'
        col={'w':'#FFF6E0','p':'#FF9EBE','c':'#FFD68A'}[kind]
        s+=f'    <path d="M{x-r*0.6:.0f} {y-2}q{r*0.3:.0f} -6 {r*0.6:.0f} 0t{r*0.6:.0f} 0" fill="none" stroke="{col}" stroke-width="4"/>\n'
    return s
for (x,y,k) in [(92,88,'w'),(164,88,'p'),(86,132,'gold'),(128,124,'c'),(170,132,'w'),(108,172,'p'),(148,172,'gold')]:
    b+=choc(x,y,17,k)
b+=f'    <path d="M216 150C206 180 172 206 128 232C162 206 196 176 204 150Z" fill="#2A1040" stroke="none" opacity="0.3"/>\n'
# gold bow at top left
b+='    <g transform="translate(54 58) rotate(-30)">\n'
b+='      <path d="M0 0Q-30 -26 -40 -6Q-38 14 0 0Z" fill="url(#gold)" stroke-width="6"/>\n'
b+='      <path d="M0 0Q30 -26 40 -6Q38 14 0 0Z" fill="url(#gold)" stroke-width="6"/>\n'
b+='      <circle r="9" fill="url(#gold)" stroke-width="6"/>\n'
b+='    </g>\n'
b+=hl('M46 96Q50 74 68 66',7)
b+=sparkle(214,40,18)
b+=sparkle(228,196,10)
open(OUT+'snack-royal-chocolate-box.svg','w').write(svg(256,['plum','gold','cocoa'],b))

# ---- dragon fruit bowl and crown cupcake
# 35 dragon fruit bowl
b=''
b+='    <g transform="rotate(28 200 100)"><rect x="192" y="34" width="16" height="110" rx="8" fill="url(#gold)" stroke-width="6"/><ellipse cx="200" cy="34" rx="18" ry="24" fill="url(#gold)" stroke-width="6"/></g>\n'
# dragon fruit half, standing behind
b+='    <g transform="translate(104 92) rotate(-14)">\n'
for a in range(-160, 181, 45):
    def P(ang,k):
        r=math.radians(ang); return 60*k*math.cos(r), 52*k*math.sin(r)
    x1,y1=P(a-12,0.9); x2,y2=P(a+12,0.9); tx,ty=P(a+14,1.32)
    b+=f'      <path d="M{x1:.1f} {y1:.1f}Q{(x1+tx)/2*1.08:.1f} {(y1+ty)/2*1.08:.1f} {tx:.1f} {ty:.1f}Q{(x2+tx)/2:.1f} {(y2+ty)/2:.1f} {x2:.1f} {y2:.1f}Z" fill="url(#green)" stroke-width="5"/>\n'
b+='      <ellipse rx="60" ry="52" fill="url(#magenta)"/>\n'
b+='      <ellipse rx="48" ry="40" fill="#FFFDF5" stroke-width="5"/>\n'
seeds=[(-26,-14),(-8,-24),(12,-20),(28,-8),(-30,6),(-12,-4),(8,-2),(26,12),(-18,18),(2,16),(16,26),(-4,30),(34,-22)]
for x,y in seeds:
    if (x/44)**2+(y/36)**2<1:
        b+=f'      <ellipse cx="{x}" cy="{y}" rx="2.6" ry="3.4" fill="#3A1C12" stroke="none"/>\n'
b+='    </g>\n'
# bowl
b+='    <path d="M18 140H238Q234 224 128 228Q22 224 18 140Z" fill="url(#grape)"/>\n'
b+='    <path d="M236 146Q228 224 128 228Q196 210 214 176Q226 156 236 146Z" fill="#3A1A5A" stroke="none" opacity="0.25"/>\n'
b+='    <path d="M18 140H238Q234 224 128 228Q22 224 18 140Z" fill="none"/>\n'
b+='    <path d="M40 176Q128 196 216 176" fill="none" stroke="#FFD84A" stroke-width="6"/>\n'
b+='    <g fill="#FFD84A" stroke="none"><circle cx="60" cy="194" r="5"/><circle cx="96" cy="204" r="5"/><circle cx="128" cy="206" r="5"/><circle cx="160" cy="204" r="5"/><circle cx="196" cy="194" r="5"/></g>\n'
b+='    <ellipse cx="128" cy="140" rx="112" ry="20" fill="url(#gold)"/>\n'
b+='    <ellipse cx="128" cy="138" rx="96" ry="12" fill="url(#magenta)" stroke-width="5"/>\n'
# toppings on the smoothie
b+=f'    <polygon points="{star(178,128,20,10,5,-80)}" fill="url(#gold)" stroke-width="5"/>\n'
b+='    <circle cx="60" cy="134" r="10" fill="#5A6AE0" stroke-width="5"/>\n'
b+='    <circle cx="146" cy="140" r="9" fill="#5A6AE0" stroke-width="5"/>\n'
b+='    <path d="M206 136Q218 120 232 124Q226 140 206 136Z" fill="url(#green)" stroke-width="5"/>\n'
b+='    <path d="M52 108Q60 84 80 76" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.75"/>\n'
b+=hl('M40 160Q46 186 64 200',8)
b+=sparkle(36,60,15)
b+=sparkle(170,30,11)
open(OUT+'snack-dragon-fruit-bowl.svg','w').write(svg(256,['gold','green','magenta','grape'],b))

# 36 crown cupcake
b=''
b+='    <path d="M56 150H200L182 226Q179 238 166 238H90Q77 238 74 226Z" fill="url(#gold)"/>\n'
b+='    <path d="M86 160L96 232M114 160L118 232M142 160L138 232M170 160L160 232" fill="none" stroke="#E8931C" stroke-width="6"/>\n'
b+='    <path d="M198 156L182 226Q179 238 166 238H142Q170 222 180 190Q188 166 198 156Z" fill="#C77A10" stroke="none" opacity="0.35"/>\n'
b+='    <path d="M56 150H200L182 226Q179 238 166 238H90Q77 238 74 226Z" fill="none"/>\n'
b+='    <rect x="50" y="144" width="156" height="18" rx="9" fill="url(#plum)" stroke-width="6"/>\n'
b+='    <g fill="#FFE45C" stroke="none"><circle cx="70" cy="153" r="3.5"/><circle cx="98" cy="153" r="3.5"/><circle cx="128" cy="153" r="3.5"/><circle cx="158" cy="153" r="3.5"/><circle cx="186" cy="153" r="3.5"/></g>\n'
b+='    <path d="M60 140Q40 120 60 104Q80 92 128 94Q176 92 196 104Q216 120 196 140Q160 152 128 148Q96 152 60 140Z" fill="url(#pink)"/>\n'
b+='    <path d="M74 104Q62 86 80 76Q100 66 128 68Q156 66 176 76Q194 86 182 104Q156 116 128 112Q100 116 74 104Z" fill="url(#pink)" stroke-width="7"/>\n'
b+='    <path d="M196 112Q206 128 194 138Q170 150 140 148Q180 134 196 112Z" fill="#C2406E" stroke="none" opacity="0.3"/>\n'
b+='    <g fill="#FFFFFF" stroke="none"><circle cx="84" cy="124" r="5"/><circle cx="110" cy="132" r="5"/><circle cx="146" cy="132" r="5"/><circle cx="172" cy="124" r="5"/><circle cx="128" cy="96" r="4"/><circle cx="100" cy="92" r="4"/><circle cx="156" cy="92" r="4"/></g>\n'
# crown
b+='    <path d="M82 76L72 26L104 48L128 14L152 48L184 26L174 76Q128 86 82 76Z" fill="url(#gold)"/>\n'
b+='    <path d="M80 66Q128 76 176 66" fill="none" stroke="#E8931C" stroke-width="5"/>\n'
b+='    <circle cx="72" cy="24" r="7" fill="url(#gold)" stroke-width="5"/><circle cx="128" cy="12" r="7" fill="url(#gold)" stroke-width="5"/><circle cx="184" cy="24" r="7" fill="url(#gold)" stroke-width="5"/>\n'
b+='    <ellipse cx="128" cy="54" rx="9" ry="11" fill="#EB4B4B" stroke-width="5"/>\n'
b+='    <circle cx="100" cy="60" r="6" fill="#389FEE" stroke-width="4"/>\n'
b+='    <circle cx="156" cy="60" r="6" fill="#946CE6" stroke-width="4"/>\n'
b+=hl('M86 60L82 40',6)
b+=hl('M60 120Q62 108 72 104',7)
b+=sparkle(214,60,17)
b+=sparkle(38,78,12)
b+=sparkle(222,190,9,3,'#FFFFFF')
open(OUT+'snack-crown-cupcake.svg','w').write(svg(256,['gold','pink','plum'],b))

# ---- the advance box: a gold-trimmed chest
b=''
b+='    <rect x="38" y="122" width="180" height="110" rx="14" fill="url(#grape)"/>\n'
b+='    <rect x="42" y="126" width="172" height="20" fill="#5A2D22" stroke="none" opacity="0.2"/>\n'
b+='    <path d="M196 146H214V218Q214 228 204 228H48V214H184Q196 214 196 202Z" fill="#5A2D22" stroke="none" opacity="0.14"/>\n'
b+='    <rect x="38" y="122" width="180" height="110" rx="14" fill="none"/>\n'
b+='    <rect x="34" y="124" width="30" height="110" rx="10" fill="url(#gold)" stroke-width="6"/>\n'
b+='    <rect x="192" y="124" width="30" height="110" rx="10" fill="url(#gold)" stroke-width="6"/>\n'
b+='    <g fill="#E8931C" stroke="none"><circle cx="49" cy="146" r="4"/><circle cx="49" cy="212" r="4"/><circle cx="207" cy="146" r="4"/><circle cx="207" cy="212" r="4"/></g>\n'
b+='    <path d="M30 128V98Q30 40 128 38Q226 40 226 98V128Z" fill="url(#grape)"/>\n'
b+='    <path d="M226 92V128H160Q204 118 212 80Q216 66 218 62Q226 76 226 92Z" fill="#3A1A5A" stroke="none" opacity="0.22"/>\n'
b+='    <path d="M30 128V98Q30 40 128 38Q226 40 226 98V128Z" fill="none"/>\n'
b+='    <path d="M64 126V60M192 126V60" fill="none" stroke="#5A2D22" stroke-width="28"/>\n'
b+='    <path d="M64 126V60M192 126V60" fill="none" stroke="#FFD84A" stroke-width="16"/>\n'
b+='    <rect x="24" y="116" width="208" height="22" rx="11" fill="url(#gold)" stroke-width="7"/>\n'
b+='    <path d="M104 104H152V150Q152 166 128 176Q104 166 104 150Z" fill="url(#gold)" stroke-width="7"/>\n'
b+=f'    <polygon points="{star(128,138,16,7)}" fill="#EB4B4B" stroke-width="4"/>\n'
b+=hl('M46 92Q54 64 84 52',8)
b+=sparkle(220,36,17)
b+=sparkle(30,50,11)
b+=sparkle(178,82,8,3,'#FFFFFF')
open(OUT+'box-2.svg','w').write(svg(256,['grape','gold'],b))
