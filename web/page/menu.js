// A context menu in the window's manner, for any entries a part of the page
// wants: plain entries, entries ticked or not, separators, and submenus,
// whose entries may be a choice of one (checked). It lies inside its container, the window, so it
// scales with it. The mouse and the keys work it as a desktop menu's:
// Up and Down move, Home and End go to the ends, Return and Space choose,
// Right opens a submenu and Left closes it, Esc closes, and a click
// elsewhere or Tab closes the whole menu.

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
    this.closeOnOutsideClick = (event) => {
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
      this.choose(item);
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
  // pixels, inside the container, the first entry focused.
  openAt(x, y) {
    this.closeSubmenus();
    if (!this.parentMenu) {
      this.focusBefore = document.activeElement;
      document.addEventListener('pointerdown', this.closeOnOutsideClick, true);
    }
    this.element.hidden = false;
    const left = Math.min(x, this.container.clientWidth - this.element.offsetWidth);
    const top = Math.min(y, this.container.clientHeight - this.element.offsetHeight);
    this.element.style.left = `${Math.max(0, left)}px`;
    this.element.style.top = `${Math.max(0, top)}px`;
    this.items()[0]?.focus();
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
