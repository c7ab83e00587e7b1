// A context menu in the window's manner, for any entries a part of the page
// wants: plain entries, entries ticked or not, separators, and submenus,
// whose entries may be a choice of one (checked). It lies inside its container, the window, so it
// scales with it, and inside the screen. The mouse and the keys work it as a desktop menu's:
// Up and Down move, Home and End go to the ends, Return and Space choose,
// Right opens a submenu and Left closes it, Esc closes, and a click
// elsewhere or Tab closes the whole menu. Opened by a finger's long press,
// it stands beside the finger, and the finger's lift chooses nothing.

// Where a thing `size` long that would start at `at` starts so that it
// lies between `from` and `to`, or starts at `from` where it is longer.
const within = (at, from, to, size) => Math.max(from, Math.min(at, to - size));

export class Menu {
  // A closed menu, `id` its element's id, in `container`.
  constructor(container, id) {
    this.container = container;
    this.parentMenu = null;
    this.trigger = null; // the entry of the parent menu that opens it
    this.element = document.createElement('div');
    this.element.id = id;
    this.element.className = 'menu';
    this.element.hidden = true;
    this.element.setAttribute('role', 'menu');
    this.element.addEventListener('keydown', (event) => this.key(event));
    this.element.addEventListener('contextmenu', (event) => event.preventDefault());
    container.append(this.element);
    this.heldOpen = false; // by a finger still down, or just lifted
    this.closeOnOutsideClick = (event) => {
      this.heldOpen = false; // a new press: its click chooses
      if (!this.contains(event.target)) this.close();
    };
  }

  // An entry that calls `action` when chosen; its words are set with
  // setLabel(). Returns its element.
  addItem(id, action, role = 'menuitem') {
    const item = document.createElement('div');
    item.id = id;
    item.className = 'menu-item';
    item.tabIndex = -1;
    item.setAttribute('role', role);
    item.action = action;
    item.addEventListener('click', (event) => {
      event.stopPropagation();
      if (!this.root().heldOpen) this.choose(item);
    });
    item.addEventListener('pointerenter', () => {
      item.focus();
      this.closeSubmenus(item.submenu);
      if (item.submenu) this.openSubmenu(item, false);
    });
    this.element.append(item);
    return item;
  }

  // An entry of a choice of one; setChecked() checks it and unchecks the
  // other choices of this menu.
  addChoice(id, action) {
    const item = this.addItem(id, action, 'menuitemradio');
    item.setAttribute('aria-checked', 'false');
    return item;
  }

  // An entry that is ticked or not; setTicked() says which.
  addCheckbox(id, action) {
    const item = this.addItem(id, action, 'menuitemcheckbox');
    item.setAttribute('aria-checked', 'false');
    return item;
  }

  setTicked(id, ticked) {
    this.element.querySelector(`#${id}`).setAttribute('aria-checked', String(ticked));
  }

  addSeparator() {
    const line = document.createElement('div');
    line.className = 'menu-separator';
    line.setAttribute('role', 'separator');
    this.element.append(line);
  }

  // An entry that opens a submenu, which is returned.
  addSubmenu(id) {
    const item = this.addItem(id, null);
    item.setAttribute('aria-haspopup', 'menu');
    item.setAttribute('aria-expanded', 'false');
    const submenu = new Menu(this.container, `${id}Menu`);
    submenu.parentMenu = this;
    submenu.trigger = item;
    item.submenu = submenu;
    return submenu;
  }

  // An entry that cannot be chosen now is shown greyed and skipped.
  setEnabled(id, enabled) {
    const item = this.element.querySelector(`#${id}`);
    if (enabled) item.removeAttribute('aria-disabled');
    else item.setAttribute('aria-disabled', 'true');
  }

  setLabel(id, text) {
    this.element.querySelector(`#${id}`).textContent = text;
  }

  setChecked(id) {
    for (const item of this.items()) {
      if (item.getAttribute('role') === 'menuitemradio') {
        item.setAttribute('aria-checked', String(item.id === id));
      }
    }
  }

  items() {
    return [...this.element.querySelectorAll(':scope > [role^="menuitem"]')];
  }

  isOpen() {
    return !this.element.hidden;
  }

  // Opens the menu with its top-left corner at (x, y) in the container's
  // pixels, inside the container's area on the screen, the first
  // entry focused.
  openAt(x, y) {
    this.closeSubmenus();
    if (!this.parentMenu) {
      this.focusBefore = document.activeElement;
      this.heldOpen = false;
      document.addEventListener('pointerdown', this.closeOnOutsideClick, true);
    }
    this.element.hidden = false;
    // Never taller than the screen shows the window: on a phone held
    // across, a finger's entries are more than its height holds, and the
    // menu scrolls.
    const room = this.room();
    this.element.style.maxHeight = `${room.bottom - room.top}px`;
    this.place(x, y);
    this.items()[0]?.focus();
  }

  // Opens the whole menu for a finger held at (x, y), beside it, `clear`
  // pixels away, so that the finger covers none of it: to its right or
  // left, else above it, whichever first has room on the screen; below it
  // the hand would cover it. Where none has, on the side with more room,
  // as far from the finger as the screen allows. The finger's lift, and
  // any click until the next press, choose nothing.
  openBesideFinger(x, y, clear) {
    this.openAt(x, y);
    this.heldOpen = true;
    const { offsetWidth: width, offsetHeight: height } = this.element;
    const room = this.room();
    // Beside the finger at its height, or as near it as the room allows.
    const top = within(y - height / 2, room.top, room.bottom, height);
    const right = [x + clear, top];
    const left = [x - clear - width, top];
    const above = [within(x - width / 2, room.left, room.right, width), y - clear - height];
    const places = [right, left, above];
    const fits = ([atLeft, atTop]) => atLeft >= room.left && atLeft + width <= room.right
      && atTop >= room.top && atTop + height <= room.bottom;
    this.place(...(places.find(fits) ?? (room.right - x >= x - room.left ? right : left)));
  }

  // The top-left corner at (x, y), or as near as the menu fits inside the
  // room.
  place(x, y) {
    const room = this.room();
    this.element.style.left = `${within(x, room.left, room.right, this.element.offsetWidth)}px`;
    this.element.style.top = `${within(y, room.top, room.bottom, this.element.offsetHeight)}px`;
  }

  // The container's area on the screen, in its own pixels.
  room() {
    const box = this.container.getBoundingClientRect();
    const scale = box.width / this.container.offsetWidth;
    const { clientWidth, clientHeight } = document.documentElement;
    return {
      left: Math.max(0, -box.left / scale),
      top: Math.max(0, -box.top / scale),
      right: Math.min(this.container.clientWidth, (clientWidth - box.left) / scale),
      bottom: Math.min(this.container.clientHeight, (clientHeight - box.top) / scale),
    };
  }

  // Closes it and its submenus; the whole menu gives the focus back.
  close() {
    this.closeSubmenus();
    this.element.hidden = true;
    if (this.trigger) this.trigger.setAttribute('aria-expanded', 'false');
    if (!this.parentMenu) {
      document.removeEventListener('pointerdown', this.closeOnOutsideClick, true);
      this.focusBefore?.focus?.();
    }
  }

  contains(target) {
    return this.element.contains(target) ||
      this.items().some((item) => item.submenu?.contains(target));
  }

  root() {
    return this.parentMenu ? this.parentMenu.root() : this;
  }

  closeSubmenus(except = null) {
    for (const item of this.items()) {
      if (item.submenu && item.submenu !== except && item.submenu.isOpen()) item.submenu.close();
    }
  }

  // Beside its entry, to the right, or to the left where there is no room.
  openSubmenu(item, focusFirst) {
    const submenu = item.submenu;
    const x = this.element.offsetLeft + this.element.offsetWidth - 2;
    const y = this.element.offsetTop + item.offsetTop;
    submenu.openAt(x, y);
    if (submenu.element.offsetLeft < x) {
      submenu.element.style.left =
        `${Math.max(0, this.element.offsetLeft - submenu.element.offsetWidth + 2)}px`;
    }
    item.setAttribute('aria-expanded', 'true');
    if (!focusFirst) item.focus();
  }

  choose(item) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    if (item.submenu) {
      this.openSubmenu(item, true);
      return;
    }
    this.root().close();
    item.action?.();
  }

  key(event) {
    const items = this.items();
    const at = items.indexOf(document.activeElement);
    const focus = (index) => items[(index + items.length) % items.length]?.focus();
    const current = items[at];
    const actions = {
      ArrowDown: () => focus(at + 1),
      ArrowUp: () => focus(at < 0 ? -1 : at - 1),
      Home: () => focus(0),
      End: () => focus(-1),
      Enter: () => current && this.choose(current),
      ' ': () => current && this.choose(current),
      ArrowRight: () => current?.submenu && this.openSubmenu(current, true),
      ArrowLeft: () => {
        if (!this.parentMenu) return;
        this.close();
        this.trigger.focus();
      },
      Escape: () => {
        this.close();
        this.trigger?.focus();
      },
      Tab: () => this.root().close(),
    };
    const act = actions[event.key];
    if (!act) return;
    event.preventDefault();
    event.stopPropagation();
    act();
  }
}
