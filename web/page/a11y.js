// The accessible layer over the game's canvas: the page's own elements that a screen reader
// reads, kept in step by the game (Module.marvessaA11y, called from the browser backend): the
// game's name, a polite live region, a small tree holding the control that has the focus, and a
// button that speaks the state of the game. The system's reduced-motion request goes to the game.
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  if (!canvas) return;

  // Out of sight, not out of the accessibility tree.
  const style = document.createElement("style");
  style.textContent = "#marvessa-a11y{position:fixed;left:0;top:0;width:1px;height:1px;overflow:hidden;" +
    "clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap}" +
    "#marvessa-a11y button:focus{clip:auto;clip-path:none;width:auto;height:auto}";
  document.head.appendChild(style);

  const layer = document.createElement("div");
  layer.id = "marvessa-a11y";
  const tree = document.createElement("div");
  tree.id = "marvessa-a11y-tree";
  tree.setAttribute("role", "group");
  const focused = document.createElement("div");
  focused.id = "marvessa-a11y-focus";
  tree.appendChild(focused);
  const live = document.createElement("div");
  live.id = "marvessa-a11y-live";
  live.setAttribute("role", "status");
  live.setAttribute("aria-live", "polite");
  live.setAttribute("aria-atomic", "true");
  const stateButton = document.createElement("button");
  stateButton.id = "marvessa-a11y-state";
  stateButton.type = "button";
  stateButton.textContent = "Say the state";
  layer.append(tree, live, stateButton);
  document.body.appendChild(layer);

  canvas.setAttribute("role", "application");
  canvas.setAttribute("aria-label", "Marvessa Memory");
  canvas.setAttribute("aria-describedby", tree.id);
  tree.setAttribute("aria-label", "Marvessa Memory");

  const ROLES = { button: "button", tab: "tab", slider: "slider", card: "button" };
  // What the region holds: the sentences of the moment (said within a second of each other, such
  // as a result and the button the focus then lands on); a later one starts afresh.
  let said = [];
  let lastSaid = 0;
  let toggle = false;

  function say(text) {
    if (!text) return;
    const now = performance.now();
    if (now - lastSaid > 1000) said = [];
    lastSaid = now;
    said.push(text);
    if (said.length > 4) said.shift();
    // The same sentence twice must be heard twice: a character no one hears tells them apart.
    toggle = !toggle;
    live.textContent = said.join(" ") + (toggle ? "" : "\u200b");
  }

  Module.marvessaA11y = {
    // The game's name and the layer's texts in the player's language.
    texts(language, name, stateLabel) {
      layer.lang = language;
      canvas.setAttribute("aria-label", name);
      tree.setAttribute("aria-label", name);
      stateButton.textContent = stateLabel;
    },
    focus(role, label, value, disabled, spoken, sameControl) {
      if (!role) {
        focused.removeAttribute("role");
        focused.removeAttribute("aria-label");
        focused.textContent = "";
        return;
      }
      focused.setAttribute("role", ROLES[role] || "button");
      if (role === "card") focused.setAttribute("aria-roledescription", "card");
      else focused.removeAttribute("aria-roledescription");
      focused.setAttribute("aria-label", label);
      focused.textContent = label;
      if (role === "slider") {
        focused.setAttribute("aria-valuetext", value);
        focused.setAttribute("aria-valuenow", String(parseInt(value, 10) || 0));
        focused.setAttribute("aria-valuemin", "0");
        focused.setAttribute("aria-valuemax", "100");
      } else {
        ["aria-valuetext", "aria-valuenow", "aria-valuemin", "aria-valuemax"].forEach((a) => focused.removeAttribute(a));
      }
      if (disabled) focused.setAttribute("aria-disabled", "true");
      else focused.removeAttribute("aria-disabled");
      if (!sameControl) say(spoken);
    },
    announce(text) { say(text); },
  };

  stateButton.addEventListener("click", function () {
    if (Module.calledRun && Module._marvessa_speak_state) Module._marvessa_speak_state();
    canvas.focus();
  });

  if (window.matchMedia) {
    const calm = window.matchMedia("(prefers-reduced-motion: reduce)");
    const tell = function () {
      if (Module.calledRun && Module._marvessa_reduced_motion) Module._marvessa_reduced_motion(calm.matches ? 1 : 0);
    };
    if (calm.addEventListener) calm.addEventListener("change", tell);
  }
})();
