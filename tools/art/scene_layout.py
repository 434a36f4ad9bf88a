#!/usr/bin/env python3
"""Writes the shop floor's templates under assets/Prefabs/Scene: the floor itself, laid out after
the main-screen table of the art direction, the snack view, the customers' looks and the 45 skins.
Run it again after changing a position here; the XML it writes is what the game reads."""
import os

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Prefabs', 'Scene')


def W(x, y):
    """A design point (top-left origin, y down) as floor coordinates (centre origin, y up)."""
    return (x - 540, 960 - y)


def P(p):
    return f'{p[0]:g} {p[1]:g}'


def write(name, text):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def skins():
    for i in range(1, 10):
        write(f'Avatar/Shelf_{i}.xml', f'''<!-- Shelf skin {i}: the shelf over its place. -->
<Object name="Shelf_{i}" size="232 224">
  <Image sprite="Sprites/Avatar/Shelf_{i}" raycastTarget="false"/>
</Object>
''')
        write(f'Avatar/Table_{i}.xml', f'''<!-- Table skin {i}: the merge table under the slots. -->
<Object name="Table_{i}" size="904 520">
  <Image sprite="Sprites/Avatar/Table_{i}" raycastTarget="false"/>
</Object>
''')
        write(f'Avatar/Carpet_{i}.xml', f'''<!-- Carpet skin {i}: the runner the customers walk on. -->
<Object name="Carpet_{i}" size="1080 710">
  <Image sprite="Sprites/Avatar/Carpet_{i}" raycastTarget="false"/>
</Object>
''')
        write(f'Avatar/Item_{i}.xml', f'''<!-- Item skin {i}: the decoration standing by the shelves. -->
<Object name="Item_{i}" size="100 140">
  <Image sprite="Sprites/Avatar/Item_{i}" raycastTarget="false"/>
</Object>
''')
        tiles = []
        for r in range(5):
            for c in range(6):
                tiles.append(f'  <Object name="T{r}{c}" size="180 140" position="{-450 + 180 * c} {280 - 140 * r}">'
                             f'<Image sprite="Sprites/Avatar/Floor_{i}" raycastTarget="false"/></Object>')
        write(f'Avatar/Floor_{i}.xml', f'<!-- Floor skin {i}: tiles over the whole shop floor. -->\n'
              f'<Object name="Floor_{i}" size="1080 700">\n' + '\n'.join(tiles) + '\n</Object>\n')


def customers():
    kinds = ['bear', 'bunny', 'cat', 'duck', 'panda', 'fox']  # guest ids 1 to 6
    for n, k in enumerate(kinds, 1):
        write(f'Actors/{n}.xml', f'''<!-- The {k}: feet at the origin, its basket drawn in its paw, a star over the basket once it holds snacks. -->
<Object name="{k}" size="138 166">
  <ActorModel body="Body" stateSprite="Body/Basket/Full" TopPos="Top"/>
  <Object name="Shadow" size="110 26" position="0 2"><Image sprite="Sprites/Effects/glow-disc" color="#5A2D2233" raycastTarget="false"/></Object>
  <Object name="Body" size="138 166" pivot="0.5 0">
    <Image sprite="Sprites/Customers/customer-{k}" raycastTarget="false"/>
    <Object name="Basket" size="56 56" position="50 60">
      <Object name="Full" size="34 34" position="0 30"><Image sprite="Sprites/Effects/star" raycastTarget="false"/></Object>
    </Object>
  </Object>
  <Object name="Top" position="0 176"/>
</Object>
''')
    write('Actors/Customer.xml', '''<!-- A walking customer: its look comes under Look, the buff marks float over its head. -->
<Object name="Customer" size="0 0">
  <CustomerActor actorRoot="Look" topRoot="Top" speedEffect="Top/Speed" heartEffect="Top/Heart"/>
  <Object name="Look" size="0 0"/>
  <Object name="Top" position="0 176" size="0 0">
    <Object name="Speed" size="40 40" active="false"><Image sprite="Sprites/Icons/icon-speed" raycastTarget="false"/></Object>
    <Object name="Heart" size="40 40" position="44 0" active="false"><Image sprite="Sprites/Effects/heart" raycastTarget="false"/></Object>
  </Object>
</Object>
''')


def element():
    write('Element.xml', '''<!-- A snack on the table: a cream card with the snack, its level tag and quality star, or a box
     while it is boxed. A tap opens a box or takes a snack off display; a drag moves, merges,
     shelves or bins it. -->
<Object name="Element" size="164 144">
  <ElementItemView levelText="DragItem/Tag/Level" snacksImage="DragItem/Icons/Icon"
      shadowImage="DragItem/Icons/Shadow" backImage="Back" leftAnim="Merge/Left" rightAnim="Merge/Right"
      boxImage="Boxing/Box" boxShadowImage="Boxing/Shadow" boxingObj="Boxing" img_star="DragItem/Star"
      dragItem="DragItem" drag="DragItem" warningObj="Warning"/>
  <Object name="Card" size="164 144"><Image sprite="Sprites/UI/slot" raycastTarget="false"/></Object>
  <Object name="Warning" size="164 144" active="false"><Image sprite="Sprites/UI/slot-match" raycastTarget="false"/></Object>
  <Object name="Back" size="114 114" position="0 11" active="false"><Image color="#FFFFFF66" raycastTarget="false"/></Object>
  <Object name="Boxing" size="164 144" active="false">
    <Object name="Shadow" size="124 124" position="4 4"><Image raycastTarget="false"/></Object>
    <Object name="Box" size="124 124" position="0 8"><Image/></Object>
  </Object>
  <Object name="Merge" size="164 144" active="false">
    <Object name="Left" size="114 114" position="0 11"><Image raycastTarget="false"/></Object>
    <Object name="Right" size="114 114" position="0 11"><Image raycastTarget="false"/></Object>
  </Object>
  <Object name="DragItem" size="164 144">
    <Image color="#FFFFFF00"/>
    <DragableComponent owner="."/>
    <Object name="Icons" size="114 114" position="0 11">
      <Object name="Shadow" size="114 114" position="3 -4"><Image raycastTarget="false"/></Object>
      <Object name="Icon" size="114 114"><Image raycastTarget="false"/></Object>
    </Object>
    <Object name="Star" size="36 36" position="56 48" active="false"><Image sprite="Sprites/Effects/star" raycastTarget="false"/></Object>
    <Object name="Tag" size="84 34" position="0 -52">
      <Image sprite="Sprites/UI/tag" type="Sliced" raycastTarget="false"/>
      <Object name="Level" size="84 34"><Text text="" fontSize="24" alignment="MiddleCenter" raycastTarget="false"/></Object>
    </Object>
  </Object>
</Object>
''')
    write('EarningText.xml', '''<!-- The money a customer paid, rising from the checkout. -->
<Object name="EarningText" size="300 70">
  <Text text="" fontSize="46" alignment="MiddleCenter" color="#FFE45C" outline="true" thicken="true" raycastTarget="false"/>
</Object>
''')


SHELVES = [(378, 484), (612, 484), (846, 484), (846, 848), (612, 848), (378, 848)]
WAYPOINTS = [(190, 726), (378, 726), (612, 726), (1010, 726), (1010, 1084), (846, 1084), (612, 1084),
             (340, 1084), (-70, 1084)]
SLOT_X = [118, 288, 458, 628, 798]
SLOT_Y = [1205, 1353, 1501]


def shelf(a, pos, x, y):
    sup = pos == 5
    a(f'    <Object name="Shelf{pos}" position="{P(W(x, y + 112))}" size="232 224" pivot="0.5 0">')
    a(f'      <AvatarItem id="{pos}"/>')
    a('      <Object name="View" size="232 224" position="0 112">')
    base = f'Stage/Shelf{pos}/View'
    super_attr = f' spr_super="{base}/Super"' if sup else ''
    a(f'        <ShelfItemView board="{base}/Board"{super_attr}/>')
    a('        <Image color="#FFFFFF00"/>')
    if sup:
        a('        <Object name="Super" size="240 252" position="0 14" active="false">'
          '<Image sprite="Sprites/Shop/shelf-super" raycastTarget="false"/></Object>')
    a('        <Object name="Board" size="232 224">')
    for s, dx in enumerate([-51, 51]):
        a(f'          <Object name="Slot{s}" id="ShelfSlot{pos}{s}" size="100 180" position="{dx} 10">')
        slot = f'{base}/Board/Slot{s}'
        a(f'            <ShelfSlotItem curElement="{slot}/Pile" lockObj="{slot}/Lock" effectPos="{slot}"/>')
        a('            <Image color="#FFFFFF00"/>')
        a('            <Object name="Lock" size="50 60" active="false"><Image sprite="Sprites/Icons/padlock" raycastTarget="false"/></Object>')
        a('            <Object name="Pile" size="100 180" active="false">')
        a(f'              <ShelElementItem spriteRoot="{slot}/Pile/Icons" text="{slot}/Pile/Tag/Level"/>')
        a('              <Object name="Icons" size="100 100">')
        for n, (ox, oy) in enumerate([(-19, -15), (19, -17), (0, 20)]):
            a(f'                <Object name="I{n}" size="66 66" position="{ox} {oy}"><Image raycastTarget="false"/></Object>')
        a('              </Object>')
        a('              <Object name="Tag" size="84 34" position="0 -70"><Image sprite="Sprites/UI/tag" type="Sliced" raycastTarget="false"/>')
        a('                <Object name="Level" size="84 34"><Text text="" fontSize="24" alignment="MiddleCenter" raycastTarget="false"/></Object></Object>')
        a('            </Object>')
        a('          </Object>')
    a('        </Object>')
    a('        <Object name="obstacle" size="232 224" active="false"><Image sprite="Sprites/Shop/crates" raycastTarget="false"/>')
    # The crates carry a blank sign; the level is written on it.
    a('          <Object name="Tag" size="150 56" position="0 -36">')
    a('            <Object name="Label" size="150 56"><Text text="" fontSize="34" alignment="MiddleCenter" color="#EB4B4B" raycastTarget="false"/></Object></Object>')
    a('        </Object>')
    a('      </Object>')
    a('    </Object>')


def floor():
    L = []
    a = L.append
    a('<!-- The shop floor, laid out after the main screen of the art direction (tools/art/scene_layout.py')
    a('     writes it): the back wall with its door, windows and signboard, the floor and runner, six')
    a('     shelf places and the checkout drawn in order of their feet with the customers walking among')
    a('     them, and the merge table with its bin. -->')
    a('<Object name="ShopFloor" stretch="0">')
    a('  <Canvas overrideSorting="true" sortingOrder="-100"/>')
    a('  <CanvasRaycaster/>')
    a('  <InputEffectController/>')
    a('  <SceneState view_night="Back/Night"/>')
    a('  <SceneEffectCtrl earningBuffEffect="Stage/Checkout/Glow" linkGameWinEffect="Prefabs/Effects/LinkGameWin"/>')
    a('  <Object name="Back" stretch="0">')
    a('    <Object name="Floor" position="0 187" size="1080 646">')
    a('      <FloorActor/>')
    a('      <Image color="#FDE4B6"/>')
    a('      <Object name="Skin" size="1080 646"><AvatarCtr type="Floor"/>')
    a('        <Object name="Place" size="1080 646"><AvatarItem id="0"/></Object>')
    a('      </Object>')
    a('    </Object>')
    a(f'    <Object name="Runner" position="{P(W(540, 765))}" size="1080 710"><AvatarCtr type="Carpet"/>')
    a('      <Object name="Place" size="1080 710"><AvatarItem id="0"/></Object>')
    a('    </Object>')
    a(f'    <Object name="Wall" position="{P(W(540, 290))}" size="1080 320">')
    for c in range(9):
        a(f'      <Object name="W{c}" size="120 320" position="{-480 + 120 * c} 0"><Image sprite="Sprites/Shop/wall" raycastTarget="false"/></Object>')
    a('    </Object>')
    a(f'    <Object name="Door" position="{P(W(190, 349))}" size="150 206">')
    a('      <DoorAnimator door="Back/Door/Closed" open="Back/Door/Open" closeTime="1"/>')
    a('      <Object name="Open" size="150 206" active="false"><Image sprite="Sprites/Shop/door" color="#C8A08A" raycastTarget="false"/>')
    a('        <Object name="Dark" size="96 150" position="0 -18"><Image color="#6B3826" raycastTarget="false"/></Object></Object>')
    a('      <Object name="Closed" size="150 206"><Image sprite="Sprites/Shop/door" raycastTarget="false"/></Object>')
    a('    </Object>')
    a(f'    <Object name="Mat" position="{P(W(190, 462))}" size="150 60"><Image sprite="Sprites/Shop/mat" raycastTarget="false"/></Object>')
    for n, x in enumerate([378, 846]):
        a(f'    <Object name="Window{n}" position="{P(W(x, 312))}" size="200 140"><Image sprite="Sprites/Shop/window" raycastTarget="false"/></Object>')
    a(f'    <Object name="Signboard" position="{P(W(612, 290))}" size="240 170"><Image sprite="Sprites/Shop/signboard" raycastTarget="false"/>')
    a('      <Object name="Name" size="200 60" position="0 14"><Text term="UI/ShopName" fontSize="44" alignment="MiddleCenter" color="#FFFFFF" raycastTarget="false"/></Object>')
    a('      <Object name="Sub" size="200 40" position="0 -32"><Text term="UI/ShopNameSub" fontSize="30" alignment="MiddleCenter" color="#FFE45C" raycastTarget="false"/></Object>')
    a('    </Object>')
    a(f'    <Object name="Awning" position="{P(W(540, 179))}" size="1080 124">')
    for c in range(6):
        a(f'      <Object name="A{c}" size="180 124" position="{-450 + 180 * c} 0"><Image sprite="Sprites/Shop/awning" raycastTarget="false"/></Object>')
    a('    </Object>')
    # Once every skin wears its night look, dusk falls on the back wall.
    a(f'    <Object name="Night" position="{P(W(540, 290))}" size="1080 320" active="false">'
      '<Image color="#1E1A5A66" raycastTarget="false"/></Object>')
    a(f'    <Object name="Decor" position="{P(W(1012, 640))}" size="100 140"><AvatarCtr type="Item"/>')
    a('      <Object name="Place" size="100 140"><AvatarItem id="0"/></Object>')
    a('    </Object>')
    a('  </Object>')
    a('  <Object name="Stage" stretch="0">')
    a('    <FootOrder/>')
    a('    <ShelfAvatarCtr type="Shelf"/>')
    a('    <ShelItemController/>')
    for pos, (x, y) in enumerate(SHELVES):
        shelf(a, pos, x, y)
    a(f'    <Object name="Cashier" position="{P(W(82, 908))}" size="150 180" pivot="0.5 0"><Image sprite="Sprites/Shop/cashier" raycastTarget="false"/></Object>')
    a(f'    <Object name="Checkout" position="{P(W(136, 1018))}" size="240 200" pivot="0.5 0">')
    a('      <Image sprite="Sprites/Shop/counter" raycastTarget="false"/>')
    a('      <Object name="Glow" size="300 300" position="0 20" active="false"><Image sprite="Sprites/Effects/glow-disc" color="#FFEB7080" raycastTarget="false"/></Object>')
    a('    </Object>')
    a('  </Object>')
    a('  <Object name="Customers" stretch="0">')
    refs = ';'.join(f'Customers/Path/P{i}' for i in range(len(WAYPOINTS)))
    a(f'    <ActorFactory posTrans="{refs}" spwnPos="Customers/Path/Spawn" actorParent="Stage" unitPixels="100"/>')
    a('    <Object name="Path" stretch="0">')
    a(f'      <Object name="Spawn" position="{P(W(190, 450))}"/>')
    for i, (x, y) in enumerate(WAYPOINTS):
        a(f'      <Object name="P{i}" position="{P(W(x, y))}"/>')
    a('    </Object>')
    a('  </Object>')
    a('  <Object name="Earnings" stretch="0">')
    a('    <EarningTextView textTemplate="Earnings/Template" startPos="Earnings/Start" endPos="Earnings/End"/>')
    a(f'    <Object name="Start" position="{P(W(198, 784))}"/>')
    a(f'    <Object name="End" position="{P(W(198, 714))}"/>')
    a('    <Object name="Template" from="Prefabs/Scene/EarningText" active="false"/>')
    a('  </Object>')
    a('  <Object name="Table" stretch="0">')
    a(f'    <Object name="Skin" position="{P(W(456, 1356))}" size="904 520"><AvatarCtr type="Table"/>')
    a('      <Object name="Place" size="904 520"><AvatarItem id="0"/></Object>')
    a('    </Object>')
    a('    <Object name="Slots" stretch="0">')
    a('      <TableSlotItemController identity="CustomIdentity/TableSlot/"/>')
    for r, y in enumerate(SLOT_Y):
        for c, x in enumerate(SLOT_X):
            i = r * 5 + c
            a(f'      <Object name="Slot{i}" position="{P(W(x, y))}" size="164 144">')
            t = f'Table/Slots/Slot{i}'
            a(f'        <TableSlotItem pos="{t}/Pos" elementTemplate="{t}/Template" flag_Image="{t}/Flag"/>')
            a('        <Image sprite="Sprites/UI/slot-empty"/>')
            a('        <Object name="Template" from="Prefabs/Scene/Element" active="false"/>')
            a('        <Object name="Flag" size="164 144" active="false"><Image sprite="Sprites/UI/slot-match" raycastTarget="false"/></Object>')
            a('        <Object name="Pos" size="164 144"/>')
            a('      </Object>')
    a('    </Object>')
    a(f'    <Object name="Side" position="{P(W(982, 1356))}" size="150 500">')
    a('      <Object name="BoxPanel" size="146 250" position="0 110"><Image sprite="Sprites/UI/card" type="Sliced" color="#B07A55" raycastTarget="false"/></Object>')
    a('      <Object name="BinPanel" size="146 220" position="0 -128"><Image sprite="Sprites/UI/card" type="Sliced" color="#B07A55" raycastTarget="false"/></Object>')
    a('    </Object>')
    a(f'    <Object name="Bin" id="Bin" position="{P(W(982, 1474))}" size="130 146">')
    a('      <DeleteSlotItem animator="Table/Bin"/>')
    a('      <Animator controller="Animation/Bin"/>')
    a('      <Image color="#FFFFFF00"/>')
    a('      <Object name="Can" size="130 146"><Image sprite="Sprites/UI/bin" raycastTarget="false"/></Object>')
    a('    </Object>')
    a('  </Object>')
    a('</Object>')
    write('ShopFloor.xml', '\n'.join(L) + '\n')


if __name__ == '__main__':
    skins()
    customers()
    element()
    floor()
